#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A play-test script: one command a line, '#' starts a comment.
//
//   wait MS                  let MS milliseconds of game time pass
//   wait-state N [MS]        run until the state is N (at most MS ms of game time, 20000 by default)
//   enter-state N            switches to state N through the game's own transition, as a button leading
//                            there does (fails for a state without a screen); for the pages no button
//                            of the game leads to
//   move X Y                 move the pointer
//   press / release          the left mouse button down / up where the pointer is
//   click X Y                move there, press, hold for 100 ms, release, then 100 ms more
//   rclick X Y               the same with the right mouse button
//   hover X Y [MS]           move there and rest for MS ms (500 by default)
//   drag X1 Y1 X2 Y2         press at the first point, move to the second in steps, release there
//   key NAME                 a key down for 100 ms, then up (Return, Backspace and Escape also type their
//                            characters, as the window does)
//   keydown NAME / keyup NAME
//   type TEXT                types the characters of TEXT
//   screenshot FILE          the back buffer as a picture (.png or .tga)
//   repeat N ... end         the commands in between, N times (0 to 10000); repeats nest up to 8 deep, and
//                            the innermost body runs at most 100000 times in all
//   set NAME ARGS VALUE      a fixture on the world (names below)
//   expect NAME ARGS OP VALUE  fails unless the world value compares so; OP is == != < <= > or >=
//   expect-state N           fails unless the state is N
//   expect-sound ID          fails unless sound ID was played since the last sound check (the script's start
//                            at first); sound checks that follow one another look at the same sounds
//   expect-no-sound ID       fails when it was
//   expect-tooltip ID        fails unless the last frame drawn showed tooltip ID
//   expect-text ID           fails unless the last frame drawn showed game text ID
//   expect-no-text ID        fails when it did
//   expect-quit              fails unless the game has ended
//   reseed N                 seeds the game's random numbers with N
//   print-hash               prints the hash of the game's state ("hash: " and 16 hex digits) to the output
//
// Key names: Escape, Return, Backspace, Up, Down, Left, Right, F1 to F8, 1 to 9.
//
// World values for expect (H house 0 to 3, S fleet slot 0 to 3, C city, CAT goods category 0 to 5, G good
// 0 to 5; an index out of range fails the command):
//   house.money H, house.points H, house.rank H, house.control H, house.city H (current city),
//   house.home H, house.colour H, house.active H, house.fleets H (how many), house.attribute H A (0 to 5),
//   fleet.exists H S, fleet.status H S, fleet.city H S, fleet.destination H S, fleet.load H S,
//   fleet.cargo H S CAT G, city.stock C CAT G (the market's), warehouse.stock H C CAT G,
//   date.week, date.year, weeks.played, player (whose turn), state,
//   messages H (how many), message.kind H I (I below that count),
//   contract.kind H K (1 when the house holds a contract of kind K 0 to 2, else 0),
//   fleet.hull H S, fleet.maxhull H S, fleet.ships H S, fleet.capacity H S (an empty slot reads 0),
//   warehouse.exists H C, warehouse.level H C, warehouse.condition H C, enterprises H C (how many),
//   enterprise.level H C E, enterprise.condition H C E, enterprise.stored H C E (units in its store),
//   enterprise.minprice H C E, enterprise.threshold H C E (E the city's enterprise slot 0 to 23; an empty
//   slot reads -1),
//   house.turns H, waiting, fleet.weeksleft H S, fleet.weekstotal H S, city.known H C (1 or 0),
//   trade.total, trade.extra (the trade screen's, as last drawn), booking.miss H (H's money less the
//   marked money moved by the marked total and extra: 0 when a booking moved it by exactly those),
//   hiscore.score P (the score at place P 0 to 9 of the high-score file as the game reads it; -1 when the
//   file is missing or refused), enterprise.workers H C E, investments H (how many), city.voted C,
//   city.taxrate C (tenths of a percent), tavern.mission H (the kind of mission H has hired, 0 none),
//   tavern.target H, church.collection H (1 while one is due), church.collection.sum H,
//   contract.city H K (the other city of H's running contract of kind K, -1 without one).
// Fixtures for set, through the world's own operations:
//   house.money H V, house.points H V, house.rank H V, house.control H V, house.city H C;
//   panel.left V and tooltips V (settings, 0 or 1; panel.left also has the running screen set up again, as
//   on coming back from the options screen);
//   message H KIND P1 P2 P3 P4 (posted to the house's queue);
//   contract H KIND MONEY POINTS (taken by the house for its first fleet, with that reward);
//   fleet.damage H S PERCENT (0 to 100 of the maximum hull, as a sea fight), warehouse.damage H C POINTS,
//   enterprise.damage H C E POINTS (condition lost; refused where there is none);
//   booking.mark H (remembers H's money and the trade screen's drawn total, extra and mode for
//   booking.miss), encounter.chance H V (-1 never comes true), tavern.offers.cleared (no tavern offers a
//   mission until the week advances), encounter.due H (H's next week summary brings an encounter for a fleet
//   under way), tavern.tip C V, tavern.offers C GOODS FLEET (the city's tavern flags, 0 or 1),
//   contract.offer H K (H's first offer of kind K opens this week), investments.due H (H's investments
//   are paid back at the next week), vote.today C (the city's council votes this week),
//   enterprise.found H C KIND (H founds the first type of the kind 0 to 5 in the city).
enum class PlaytestCompare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

struct PlaytestCommand {
    enum class Kind {
        Wait,
        WaitState,
        EnterState,
        Move,
        Press,
        Release,
        Click,
        RightClick,
        Hover,
        Drag,
        Key,
        KeyDown,
        KeyUp,
        Type,
        Screenshot,
        Repeat,
        End,
        Set,
        Expect,
        ExpectState,
        ExpectSound,
        ExpectNoSound,
        ExpectTooltip,
        ExpectText,
        ExpectNoText,
        ExpectQuit,
        Reseed,
        PrintHash
    };
    Kind kind = Kind::Wait;
    // The command's numbers in order (repeat: the count, then the index of its end; end: the index of its
    // repeat; expect: the value compared with).
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    std::string text;           // the text argument; set and expect: the value's name
    std::vector<int32_t> args;  // set and expect: the value's indices (set: and the values set)
    PlaytestCompare compare = PlaytestCompare::Equal;
    int line = 0;
};

// Parses a whole script; false with a message naming the line at the first error.
bool ParsePlaytestScript(std::string_view script, std::vector<PlaytestCommand>& commands, std::string& error);
// The scan code of a key name, or 0 for a name the script does not know.
uint8_t PlaytestKeyCode(std::string_view name);
// Every key name the script knows.
std::vector<std::string_view> PlaytestKeyNames();
// True when `value OP target` holds; the comparison as the script writes it.
bool PlaytestCompareHolds(int64_t value, PlaytestCompare compare, int64_t target);
const char* PlaytestCompareName(PlaytestCompare compare);
