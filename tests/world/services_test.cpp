/*
 * Tests how money and points are booked to a house, how its trade factor moves, how its message
 * queue fills, empties and is answered, and how text becomes glyph numbers. The house tests set up
 * records in the shared Houses table, call a service with a house's number and read the record or
 * the global queue back. Booked gains reach the log Gains through the hook OnGain, which the
 * fixture installs before each test. Cases that run in a loop share one SetUp, so they rebuild the
 * house and clear the log themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "house_fixture.h"
#include "world/GlyphText.h"

namespace {

// Log of the gains told, in order, one entry per call of the hook, such as "money 1" for house 1.
// It outlives a single test, so SetUp empties it.
std::vector<std::string> Gains;

// The log holds the kind of gain and the house but no amount; the tests read the sums from the
// house's record instead.
void RecordGain(const PlayerRecord& house, GainKind kind) {
    Gains.push_back(std::string(kind == GainKind::kMoney ? "money " : "points ") + std::to_string(house.index));
}

}  // namespace

class ServicesTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        Gains.clear();
        OnGain = RecordGain;
    }
};

TEST_F(ServicesTest, GainsAreToldLossesAreNot) {
    using List = std::vector<std::string>;
    // AddMoney and AddPoints tell of a gain for human and computer houses alike. An amount of -10
    // or 0 is accepted as well but leaves the log empty.
    const struct {
        uint32_t control;
        bool money;
        int32_t amount;
        List gains;
    } cases[] = {
        {kControlHuman, true, 10, {"money 1"}},     {kControlComputer, true, 10, {"money 1"}},
        {kControlHuman, false, 10, {"points 1"}},   {kControlComputer, false, 10, {"points 1"}},
        {kControlHuman, true, -10, {}},             {kControlHuman, false, -10, {}},
        {kControlHuman, true, 0, {}},
    };
    for (const auto& c : cases) {
        Gains.clear();
        // The house goes back to 500 of each for every case, so 500 + amount is the expected sum
        // for money and points alike.
        SetUpHouse(1, c.control, 500).SetPoints(500);
        EXPECT_TRUE(c.money ? AddMoney(1, c.amount) : AddPoints(1, c.amount));
        EXPECT_EQ(Gains, c.gains) << c.control << " " << c.amount;
        EXPECT_EQ(c.money ? Houses[1].money : Houses[1].points, 500 + c.amount);
    }
}

TEST_F(ServicesTest, MoneyAndPointsClampAndRefuseInactiveHouses) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 100);
    // 100 - 250 would be -150, so the balance stops at 0 and the call still succeeds; in the same
    // way 9999990 + 50 stops at 9999999 below.
    EXPECT_TRUE(AddMoney(0, -250));
    EXPECT_EQ(h.money, 0);
    h.SetMoney(9999990);
    EXPECT_TRUE(AddMoney(0, 50));
    EXPECT_EQ(h.money, 9999999);
    h.SetPoints(999990);
    // 999990 + INT32_MAX does not fit in 32 bits. The upper limit has to hold without the sum
    // wrapping to a negative number, which the lower limit would then turn into 0 points.
    EXPECT_TRUE(AddPoints(0, INT32_MAX));
    EXPECT_EQ(h.points, 999999);
    EXPECT_TRUE(AddPoints(0, INT32_MIN));
    EXPECT_EQ(h.points, 0);

    Gains.clear();
    // This test sets up house 0 alone. House 3 gets a balance of 40 so that an amount booked in
    // spite of the refusal would show.
    Houses[3].SetMoney(40);
    EXPECT_TRUE(AddMoney(3, 0)) << "nothing to do for an amount of 0, even for an inactive house";
    EXPECT_FALSE(AddMoney(3, 10));
    EXPECT_FALSE(AddPoints(3, -10));
    EXPECT_FALSE(AddMoney(9, 10));
    EXPECT_EQ(Houses[3].money, 40);
    EXPECT_TRUE(Gains.empty());
}

TEST_F(ServicesTest, TheWorldsPayoutsReachAComputerHouseSilently) {
    using List = std::vector<std::string>;
    // Unlike AddMoney and AddPoints, GiveMoney and GivePoints book a computer house's gain without
    // telling the hook. The lower limit holds here too: 500 - 600 ends at 0. A house out of play
    // keeps its 500.
    const struct {
        uint32_t control;
        int32_t amount;
        int32_t after;
        List gains;
    } cases[] = {
        {kControlHuman, 10, 510, {"money 1", "points 1"}},
        {kControlComputer, 10, 510, {}},
        {kControlComputer, -600, 0, {}},
        {kControlNone, 10, 500, {}},
    };
    for (const auto& c : cases) {
        Gains.clear();
        PlayerRecord& h = SetUpHouse(1, c.control, 500);
        h.SetPoints(500);
        GiveMoney(1, c.amount);
        GivePoints(1, c.amount);
        EXPECT_EQ(h.money, c.after) << c.control << " " << c.amount;
        EXPECT_EQ(h.points, c.after) << c.control << " " << c.amount;
        EXPECT_EQ(Gains, c.gains) << c.control << " " << c.amount;
    }
}

TEST_F(ServicesTest, AttributeDiscountAndBonus) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 0);
    // The two scale differently. The bonus is a share of the amount, 3% here and 30% once the
    // attributes are 10, and keeps the sign of a loss. The discount behaves like a fixed sum: 15
    // off 1000 here, then 150 off both 150 and 151.
    EXPECT_EQ(ApplyAttributeBonus(0, 1000), 30);
    EXPECT_EQ(ApplyAttributeDiscount(0, 1000), 985u);
    h.attributes[1] = 10;
    h.attributes[2] = 10;
    EXPECT_EQ(ApplyAttributeDiscount(0, 150), 0u)
        << "a discount larger than the price leaves 0, not a huge price";
    EXPECT_EQ(ApplyAttributeDiscount(0, 151), 1u);
    EXPECT_EQ(ApplyAttributeBonus(0, -1000), -300);
}

TEST_F(ServicesTest, TradeFactorDriftsOnlyAboveHalf) {
    PlayerRecord& h = SetUpHouse(0, kControlHuman, 0);
    EXPECT_TRUE(UpdateTradeFactor(0));
    EXPECT_FLOAT_EQ(TradeFactor[0], 0.2f);
    for (int week = 0; week < 20; ++week) {
        EXPECT_TRUE(DriftTradeFactor(0));
        EXPECT_FLOAT_EQ(TradeFactor[0], 0.2f);
    }
    h.attributes[4] = 0;
    h.SetRank(5);  // exactly a half
    // UpdateTradeFactor is not called after the attribute and rank change, so the step from 0.2 to
    // 0.5 shows that DriftTradeFactor works the base value out again itself.
    for (int week = 0; week < 20; ++week) {
        DriftTradeFactor(0);
        EXPECT_EQ(TradeFactor[0], 0.5f) << "a factor of exactly a half stays";
    }
    h.attributes[4] = 1;

    h.SetRank(4);
    std::set<int> tenths;
    // The results spread three tenths either way around 0.6. If each week started from the week
    // before, 400 weeks would wander out of 0.3 to 0.9; the bounds leave 0.01 for float rounding.
    for (int week = 0; week < 400; ++week) {
        DriftTradeFactor(0);
        const float f = TradeFactor[0];
        EXPECT_GE(f, 0.29f);
        EXPECT_LE(f, 0.91f);
        // Rounding to whole tenths removes float noise, so the set can be compared exactly and
        // each of the seven steps has to turn up.
        tenths.insert(int(std::lround(f * 10)));
    }
    EXPECT_EQ(tenths, (std::set<int>{3, 4, 5, 6, 7, 8, 9})) << "the drift never accumulates";

    // House 2 is not set up; the 0.7 planted here would be overwritten if a refused call still
    // stored a factor.
    TradeFactor[2] = 0.7f;
    EXPECT_FALSE(UpdateTradeFactor(2));
    EXPECT_FALSE(DriftTradeFactor(2));
    EXPECT_FLOAT_EQ(TradeFactor[2], 0.7f);
}

TEST_F(ServicesTest, QueueKeepsThirtyTwoMessagesOldestFirst) {
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(PostHouseMessage(0, MakeMessage(100 + i, i, 0, -1, -1))) << i;
    EXPECT_EQ(MessageCounts[0], 32u);
    EXPECT_EQ(MessageQueues[0][0].kind, 100u);

    // Removal moves the rest down one slot: kind 101 goes from slot 1 to 0 and 131 from slot 31 to
    // 30. The vacated last slot must become an empty record, and the next message lands there.
    RemoveFirstMessage(0);
    EXPECT_EQ(MessageCounts[0], 31u);
    EXPECT_EQ(MessageQueues[0][0].kind, 101u);
    EXPECT_EQ(MessageQueues[0][30].kind, 131u);
    EXPECT_EQ(MessageQueues[0][31], MessageRecord{});
    EXPECT_TRUE(PostHouseMessage(0, MakeMessage(200, 0, 0, 0, 0)));
    EXPECT_EQ(MessageQueues[0][31].kind, 200u);

    ClearMessageQueue(1);
    PostHouseMessage(1, MakeMessage(58, 0, 0, 390, -1));
    RemoveFirstMessage(1);
    EXPECT_EQ(MessageCounts[1], 0u);
    EXPECT_EQ(MessageQueues[1][0], MessageRecord{});
    RemoveFirstMessage(1);
    EXPECT_EQ(MessageCounts[1], 0u) << "removing from an empty queue leaves the count at 0";
}

// A full queue makes room by dropping its oldest message that has no consequence; a bankruptcy or a
// contract's outcome is never dropped, and a queue holding only those refuses the new message.
TEST_F(ServicesTest, FullQueueDropsTheOldestPlainMessage) {
    const MessageRecord reward = MakeMessage(kMsgChurchDelivered, 1000, 25, -1, -1);
    // Slot 0 holds a reward, slot 1 the one plain message and slots 2 to 31 failures numbered by
    // their slot. Dropping slot 1 moves failure 2 into slot 1 and failure 31 into slot 30, which
    // leaves slot 31 for the new message.
    PostHouseMessage(0, reward);
    PostHouseMessage(0, MakeMessage(kMsgLoanPaidOff, 0, 0, 390, -1));
    for (int i = 2; i < 32; ++i) PostHouseMessage(0, MakeMessage(kMsgCouncilFailed, i, 0, -1, -1));
    const MessageRecord newest = MakeMessage(kMsgInDebt, 2, 0, 402, 0);
    ASSERT_TRUE(PostHouseMessage(0, newest));
    EXPECT_EQ(MessageCounts[0], 32u);
    EXPECT_EQ(MessageQueues[0][0].kind, kMsgChurchDelivered) << "the reward is kept";
    EXPECT_EQ(MessageQueues[0][1].kind, kMsgCouncilFailed) << "the loan message made room";
    EXPECT_EQ(MessageQueues[0][1].params[0], 2);
    EXPECT_EQ(MessageQueues[0][30].params[0], 31);
    EXPECT_EQ(MessageQueues[0][31].kind, kMsgInDebt);
    EXPECT_EQ(MessageQueues[0][31].used, 1);

    // The debt warning is now the only plain message: the next one takes its place.
    ASSERT_TRUE(PostHouseMessage(0, MakeMessage(kMsgChurchOffer, 3, 0, -1, 0)));
    EXPECT_EQ(MessageQueues[0][31].kind, kMsgChurchOffer);
    EXPECT_FALSE(HasMessageOfKind(0, kMsgInDebt));

    // Thirty-two consequences: nothing is dropped and the new message is refused.
    ClearMessageQueue(1);
    for (int i = 0; i < 32; ++i)
        PostHouseMessage(1, MakeMessage(i % 2 ? kMsgBankrupt : kMsgTavernDelivered, i, 0, -1, -1));
    // The whole queue is copied because a refusal must not shift or clear a slot on the way. The
    // second refused message is itself a reward, so a message's own weight does not win it a
    // place.
    MessageRecord before[MESSAGE_SLOTS];
    std::copy(std::begin(MessageQueues[1]), std::end(MessageQueues[1]), before);
    EXPECT_FALSE(PostHouseMessage(1, MakeMessage(kMsgTavernOffer, 2, 0, -1, 0)));
    EXPECT_FALSE(PostHouseMessage(1, reward));
    EXPECT_EQ(MessageCounts[1], 32u);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(MessageQueues[1])));
}

TEST_F(ServicesTest, ClearingAQueueEmptiesItsSlotsAndCount) {
    for (int i = 0; i < 32; ++i) PostHouseMessage(2, MakeMessage(45, 0, 0, 400, -1));
    ClearMessageQueue(2);
    EXPECT_EQ(MessageCounts[2], 0u);
    // An empty slot is not all zeros: its kind is uint32_t(-1), and parameters 2 and 3 are -1,
    // while used and the first parameter are 0.
    for (const MessageRecord& m : MessageQueues[2]) {
        EXPECT_EQ(m.used, 0);
        EXPECT_EQ(m.kind, uint32_t(-1));
        EXPECT_EQ(m.params[0], 0);
        EXPECT_EQ(m.params[2], -1);
        EXPECT_EQ(m.params[3], -1);
    }
    EXPECT_TRUE(PostHouseMessage(2, MakeMessage(46, 0, 0, -1, 0))) << "a cleared queue takes messages again";
}

TEST_F(ServicesTest, AnsweringContractMessagesPaysOrCharges) {
    // A delivered contract pays 1000 and 25 points. A failed one costs 100 and 2 points, which
    // fits a tenth of each with the fraction dropped: 25 / 10 gives 2.
    const struct {
        uint32_t message;
        int32_t kind;
        int32_t money, points;
    } cases[] = {
        {kMsgChurchDelivered, kContractChurch, 2000 + 1000, 100 + 25},
        {kMsgCouncilDelivered, kContractCouncil, 2000 + 1000, 100 + 25},
        {kMsgTavernDelivered, kContractTavern, 2000 + 1000, 100 + 25},
        {kMsgChurchFailed, kContractChurch, 2000 - 100, 100 - 2},
        {kMsgCouncilFailed, kContractCouncil, 2000 - 100, 100 - 2},
        {kMsgTavernFailed, kContractTavern, 2000 - 100, 100 - 2},
    };
    for (const auto& c : cases) {
        // A fresh record drops the fleet and contract of the previous case, so fleets[0] below is
        // the fleet just added.
        Houses[0] = PlayerRecord();
        PlayerRecord& h = SetUpHouse(0, kControlHuman, 2000);
        h.SetPoints(100);
        h.AddFleet(BuiltFleet({0}, 10));
        ContractRecord offer;
        offer.kind = c.kind;
        offer.rewardMoney = 1000;
        offer.rewardPoints = 25;
        ASSERT_TRUE(h.AddContract(offer, h.fleets[0]));
        ClearMessageQueue(0);
        PostHouseMessage(0, MakeMessage(c.message, 1000, 25, -1, -1));
        Gains.clear();
        AnswerMessage(0);
        EXPECT_EQ(h.money, c.money) << c.message;
        EXPECT_EQ(h.points, c.points) << c.message;
        EXPECT_FALSE(h.HasContractOfKind(c.kind)) << c.message;
        // The contract is noted twice, in the house's list and as a mark on the fleet carrying it.
        // Answering has to clear both, or the fleet would stay tied to a contract that is gone.
        EXPECT_EQ(h.fleets[0].contractMarks[c.kind], 0) << c.message;
        if (c.money > 2000) {
            EXPECT_EQ(Gains, (std::vector<std::string>{"money 0", "points 0"}));
        }

        AnswerMessage(0);  // the same answer again: the contract is gone
        EXPECT_EQ(h.money, c.money) << c.message;
    }
}

TEST_F(ServicesTest, AnsweringABankruptcyRemovesThatHouse) {
    SetUpHouse(0, kControlHuman, 100);
    SetUpHouse(1, kControlComputer, 0);
    // The first parameter names the bankrupt house, here 1, while the message sits in the queue of
    // house 0, which answers it and stays in the game.
    PostHouseMessage(0, MakeMessage(kMsgBankrupt, 1, 0, -1, -1));
    AnswerMessage(0);
    EXPECT_EQ(Houses[1].GetControl(), kControlNone);
    EXPECT_EQ(Houses[1].active, 0);

    ClearMessageQueue(0);
    PostHouseMessage(0, MakeMessage(kMsgBankrupt, 7, 0, -1, -1));
    AnswerMessage(0);  // a house number out of range changes nothing
    EXPECT_EQ(Houses[0].GetControl(), kControlHuman);
}

TEST(GlyphText, TextToGlyphs) {
    // The 12 output cells are filled in full, with 201 both for a space and for the cells after
    // the text, so the returned length is what tells a trailing space from padding. Sixteen
    // letters are cut to 12. Bytes above 0x7F give one glyph each and must be read as unsigned,
    // since a plain char may be negative.
    const struct {
        const char* text;
        int32_t length;
        uint8_t glyphs[12];
    } cases[] = {
        {"Oil-Kg 10%", 10, {24, 44, 47, 83, 20, 42, 201, 1, 0, 91, 201, 201}},
        {"A-Z", 3, {10, 83, 35, 201, 201, 201, 201, 201, 201, 201, 201, 201}},
        {"\xE4\xF6\xFC\xC4\xD6\xDC.,:()*", 12, {62, 63, 64, 65, 66, 67, 70, 73, 75, 76, 77, 97}},
        {"<&>\xDF", 4, {85, 92, 86, 201, 201, 201, 201, 201, 201, 201, 201, 201}},
        {"Abcdefghijklmnop", 12, {10, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47}},
        {"", 0, {201, 201, 201, 201, 201, 201, 201, 201, 201, 201, 201, 201}},
    };
    for (const auto& c : cases) {
        uint8_t out[12];
        EXPECT_EQ(TextToGlyphs(c.text, out), c.length) << c.text;
        for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], c.glyphs[i]) << c.text << " at " << i;
    }
}
