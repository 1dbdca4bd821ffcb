/*
 * Defines the globals the screens share; the rates start at 0 and need their values before
 * BeginScreenInit hands them to the timers.
 */
#include "shell/ScreenState.h"

uint32_t CurrentState = 0;
uint8_t ScreenNeedsInit = 0;
uint8_t QuitDialogOpen = 0;
uint32_t ReturnState = 0;
uint32_t PreviousState = NO_STATE;
uint8_t LoadingActive = 0;
uint32_t LoadFromState = 0;
uint32_t AfterLoadState = 0;
uint32_t DrawRate = 0;
uint32_t UpdateRate = 0;
uint32_t MapDrawRate = 0;
QAV_FRAMETIMER UpdateTimer;
QAV_FRAMETIMER DrawTimer;
QAV_FRAMETIMER MenuKeyTimer;
int32_t SelectedIndex = 0;
