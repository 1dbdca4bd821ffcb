#pragma once

// The world set-up that the boot screen runs once, when the first pictures are loaded: map, cursor, texts
// and fonts, date, cities and travel times, world data, the default houses, chronicle, contract offers and
// message queues, in this order. Every step is checked: at the first that fails an "Error" box names it
// and the set-up returns false.
bool RunWorldSetup();
