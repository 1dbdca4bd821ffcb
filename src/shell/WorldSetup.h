#pragma once

// The set-up that the boot screen runs once, when the first pictures are loaded: the cursor, then the world
// (map, texts and fonts, date, cities and travel times, world data, the default houses, chronicle, contract
// offers and message queues). Every step is checked: at the first that fails an "Error" box names it and
// the set-up returns false.
bool RunWorldSetup();
