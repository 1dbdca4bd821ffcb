/*
 * Fills the eight picture groups from tables of picture numbers and loads the pictures that belong
 * to no group. A picture number is the index into ImageTable and the number in ResourceArchive
 * alike. The runs are added in the order the tables give them, and a picture may stand in several
 * groups, as 16 does in the options and the save/load group. Display, ResourceArchive and
 * VideoMemoryTier must be ready before RegisterImageGroups runs.
 */
#include "shell/ImageGroups.h"

#include <cstdio>

#include "shell/GameImages.h"
#include "shell/ProgramState.h"
#include "shell/StartupFailure.h"

QAV_IMAGELIST ResidentImageList;
QAV_IMAGELIST TitleImageList;
QAV_IMAGELIST GameImageList;
QAV_IMAGELIST WorldMapImageList;
QAV_IMAGELIST WeekSummaryImageList;
QAV_IMAGELIST GameEndImageList;
QAV_IMAGELIST OptionsImageList;
QAV_IMAGELIST SaveLoadImageList;

namespace {

// A run of picture numbers, first to last, in ascending order.
struct Run {
    uint16_t first;
    uint16_t last;
};

// A run can only ascend, so 9 before 8 takes two runs of one picture each.
constexpr Run kResidentHead[] = {
    {0, 3}, {5, 7}, {9, 9}, {8, 8}, {10, 11}, {23, 26},
};
// Loaded right after 26 in tier 3: the world map's frame pictures stay resident.
constexpr Run kWorldMapFrames[] = {{188, 198}};
constexpr Run kResidentTail[] = {
    {209, 209}, {221, 221}, {22, 22},   {61, 70},   {109, 111}, {37, 37},   {40, 41},   {44, 45},
    {47, 48},   {46, 46},   {49, 50},   {59, 60},   {58, 58},   {53, 54},   {204, 206}, {199, 201},
    {203, 203}, {112, 113}, {125, 126}, {114, 119}, {127, 130}, {152, 152}, {159, 161},
};
constexpr Run kTitle[] = {{207, 207}, {29, 29}, {226, 226}, {146, 146}, {17, 19}, {154, 155}, {131, 132}};
constexpr Run kGame[] = {
    {237, 238}, {12, 13},   {20, 20},   {235, 235}, {30, 36},   {181, 181}, {37, 37},   {40, 41},
    {47, 47},   {50, 52},   {59, 60},   {53, 54},   {57, 57},   {61, 70},   {182, 182}, {71, 81},
    {108, 108}, {82, 93},   {165, 173}, {94, 107},  {112, 113}, {127, 132}, {124, 124}, {120, 123},
    {133, 138}, {143, 145}, {147, 151}, {154, 154}, {159, 159}, {163, 164}, {162, 162}, {174, 174},
    {176, 180}, {183, 183}, {215, 218}, {220, 220}, {204, 206}, {232, 234}, {236, 236},
};
constexpr Run kWorldMapRest[] = {{199, 203}, {55, 56}, {139, 139}};
constexpr Run kWeekSummary[] = {{227, 227}, {4, 4}, {199, 203}, {153, 153}, {228, 231}};
constexpr Run kGameEnd[] = {{239, 239}, {38, 38}, {156, 158}, {47, 47}, {7, 7}, {39, 39}};
constexpr Run kOptions[] = {{222, 222}, {16, 16}, {140, 142}, {223, 225}, {208, 208}};
constexpr Run kSaveLoad[] = {{16, 16}, {140, 142}, {208, 208}};

template <size_t N>
void AddRuns(QAV_IMAGELIST& list, const Run (&runs)[N]) {
    for (const Run& run : runs)
        for (uint32_t n = run.first; n <= run.last; ++n) list.Add(ImageTable[n], 0, ResourceArchive, n);
}

// The pictures outside every group, in load order, with the number their failure message carries.
struct RequiredPicture {
    uint16_t picture;
    uint8_t failure;
};
// The snapshot picture shares number 9 with picture 28, so a message with 9 can mean either.
constexpr RequiredPicture kRequiredPictures[] = {
    {184, 1}, {185, 2}, {186, 3}, {187, 4}, {42, 5}, {43, 6}, {27, 8}, {28, 9},
};
constexpr uint8_t kSnapshotFailure = 9;

// RegisterImageGroups returns this result as its own. The text has 55 characters besides the
// number, so a number of up to eight digits fits the buffer with its terminator.
bool Fail(uint32_t number) {
    char text[64];
    std::snprintf(text, sizeof text, "Module initialisation failed (engine internal error %u) !", number);
    return FailStartup(text);
}

}  // namespace

QAV_IMAGELIST* ImageGroup(uint32_t number) {
    // The position in this array is the group's number. Stored references hold that number, so the
    // order must stay.
    QAV_IMAGELIST* const groups[IMAGE_GROUP_COUNT] = {
        &ResidentImageList,    &TitleImageList,   &GameImageList,    &WorldMapImageList,
        &WeekSummaryImageList, &GameEndImageList, &OptionsImageList, &SaveLoadImageList,
    };
    return number < IMAGE_GROUP_COUNT ? groups[number] : nullptr;
}

// Each bound belongs to the tier above it: exactly 6,000,000 gives 1. A total of 16,777,216 bytes
// gives 2, and 33,554,432 gives 3.
uint32_t VideoMemoryTierOf(uint32_t totalBytes) {
    if (totalBytes < 6000000) return 0;
    if (totalBytes < 14000000) return 1;
    if (totalBytes < 30000000) return 2;
    return 3;
}

// The pictures outside the groups come first, so a failure returns before anything is added to a
// group. A second successful call would add every run to the lists again.
bool RegisterImageGroups() {
    for (const RequiredPicture& required : kRequiredPictures)
        if (ResourceArchive.LoadImage(Display, ImageTable[required.picture], required.picture) != QAV_OK)
            return Fail(required.failure);
    SnapshotImage.Release();
    if (SnapshotImage.Create(Display, 184, 132, QAV_IMG_SYSMEM, &Display.Format()) != QAV_OK)
        return Fail(kSnapshotFailure);

    // Pictures 188 to 198 go into exactly one group: the resident one in tier 3, between its head
    // and tail, otherwise the world map's, ahead of its other pictures.
    const bool framesResident = VideoMemoryTier == 3;
    AddRuns(ResidentImageList, kResidentHead);
    if (framesResident) AddRuns(ResidentImageList, kWorldMapFrames);
    AddRuns(ResidentImageList, kResidentTail);
    AddRuns(TitleImageList, kTitle);
    AddRuns(GameImageList, kGame);
    if (!framesResident) AddRuns(WorldMapImageList, kWorldMapFrames);
    AddRuns(WorldMapImageList, kWorldMapRest);
    AddRuns(WeekSummaryImageList, kWeekSummary);
    AddRuns(GameEndImageList, kGameEnd);
    AddRuns(OptionsImageList, kOptions);
    AddRuns(SaveLoadImageList, kSaveLoad);
    return true;
}
