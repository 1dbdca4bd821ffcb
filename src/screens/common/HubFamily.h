#pragma once
#include <cstdint>
#include <span>

// The hubs of a town (market, enterprises, harbour, bank, church, council, tavern) are one family: each is
// a view with the side panel, whose ring leads to the hub's pages and back to the town. They differ only in
// their state, the ring places they answer, their entry sound, their update rate and their ambient sounds.

// A ring place a hub answers: the place (1 to 8), its tooltip, the state it leads to, and whether it
// answers only in the house's home city (the contract pages; elsewhere the place shows the empty picture).
struct HubPlace {
    int32_t place;
    uint32_t tooltip;
    uint32_t state;
    bool homeOnly = false;
};

struct HubFamily {
    uint32_t state;
    std::span<const HubPlace> places;  // in the order they are tested
    // The entry sound (0 for none) and whether it loops. It is not played again when the hub is entered
    // back from one of its own pages, states firstPage to lastPage, nor, with quietAfterInfoScreens, from
    // the statistics or the chronicle.
    uint32_t entrySound = 0;
    uint8_t loop = 0;
    uint32_t firstPage = 0;
    uint32_t lastPage = 0;
    bool quietAfterInfoScreens = false;
    bool updateAtDrawRate = false;  // the bank's hub updates 30 times a second
    // A set-up of the hub while its loop still plays (a fleet picked on the panel) plays the loop again
    // (the town's hubs) rather than letting it go on as it is (the tavern).
    bool replayLoop = false;
};

// An ambient sound a hub plays now and then: at a drawn frame, when a draw of 0..range gives 50.
struct HubAmbientSound {
    int32_t range;
    uint32_t sound;
};

// Init: the entry sound, the side panel for the hub's state, the timers, and the music kept going unless
// the quit dialog is open.
void HubInit(const HubFamily& hub);
// Update: a right click goes to the town; else the ring places; else the side panel's turn, menu and fleet
// buttons (statistics and chronicle enabled).
void HubUpdate(const HubFamily& hub);
// Draw: the side panel with the hub's view and the ambient sounds, nothing else of its own.
void HubDraw(std::span<const HubAmbientSound> ambient = {});
// After the hub's Run: its looping entry sound stops once the state has left the hub and its pages.
uint32_t KeepHubLoop(const HubFamily& hub, uint32_t state);
