/*
 * Decides whether a house may vote and writes the chosen rate to its home city. CastCouncilVote
 * asks CouncilVoteStanding first, so the conditions are kept in one place. The city's voted mark
 * links the two: casting sets it, and the next standing then reads AlreadyVoted.
 */
#include "world/houses/CouncilVote.h"

#include "engine/FactorMath.h"
#include "world/Calendar.h"
#include "world/RuleConstants.h"
#include "world/records/CityRecord.h"

namespace {

bool IsCity(int32_t city) { return city >= 0 && city < kCitySlots; }

}  // namespace

VoteStanding CouncilVoteStanding(const PlayerRecord& house) {
    // The city number is checked first because it indexes Cities further down.
    if (!IsCity(house.homeCity) || house.currentCity != house.homeCity) return VoteStanding::Away;
    if (house.GetRank() < kVoteMinRank) return VoteStanding::RankTooLow;
    const CityRecord& home = Cities[house.homeCity];
    DateRecord voteDate;
    home.GetVoteDate(voteDate);
    if (DateNumber(DateBlock) != DateNumber(voteDate)) return VoteStanding::NotTheDate;
    if (home.voted != 0) return VoteStanding::AlreadyVoted;
    return VoteStanding::Open;
}

// Truncation drops what is finer than a tenth: a limit of 2.55 becomes 25.
int32_t VoteTenthsMin() { return TruncToInt(double(RuleConstants.CouncilRateMin * 10.0f)); }
int32_t VoteTenthsMax() { return TruncToInt(double(RuleConstants.CouncilRateMax * 10.0f)); }

bool CastCouncilVote(uint8_t house, int32_t rateTenths) {
    if (house >= HOUSE_COUNT) return false;
    const PlayerRecord& record = Houses[house];
    if (CouncilVoteStanding(record) != VoteStanding::Open) return false;
    // The test against 1 still matters when the minimum truncates to 0, as 0.05 would; a rate of
    // zero cannot be voted.
    if (rateTenths < VoteTenthsMin() || rateTenths > VoteTenthsMax() || rateTenths < 1) return false;
    CityRecord& home = Cities[record.homeCity];
    // Tenths go back to percent: 25 becomes 2.5.
    home.SetRate3(float(rateTenths) / 10.0f);
    home.voted = 1;
    return true;
}
