#pragma once

// Draws the current house's side panel into the panel picture: the town's ring, the end-of-turn,
// statistics and chronicle buttons, the date, the arms and name, the current city's picture, emblem,
// weather and event, and the points and money, each where the side panel shows it. The panel's buttons are
// left bound at picture positions; the next screen's panel set-up places them again.
void ComposePanelPicture();
