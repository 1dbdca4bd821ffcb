#pragma once
#include <cstdint>

#include "engine/QavSlider.h"

// The council's (state 18) and the church's (state 12) donation pages: the house chooses with the slider
// any sum up to the money it had when the page opened; OK gives it for points and adds it to the
// institution's total, cancel gives nothing; both go back to the hub.
extern QAV_SLIDER DonationSlider;

uint32_t CouncilDonationScreen_Run();
void CouncilDonationScreen_Init();
void CouncilDonationScreen_Update();
void CouncilDonationScreen_Draw();

uint32_t ChurchDonationScreen_Run();
void ChurchDonationScreen_Init();
void ChurchDonationScreen_Update();
void ChurchDonationScreen_Draw();
