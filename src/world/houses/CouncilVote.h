#pragma once
#include <cstdint>

#include "world/records/PlayerRecord.h"

// The council's vote on its city's tax rate: a house of rank 5 or more, standing in its home city in the
// week of that city's vote date, sets the rate once for the date.

inline constexpr uint32_t kVoteMinRank = 5;

// Why the house may or may not vote now, in the order the reasons are tested.
enum class VoteStanding { Away, RankTooLow, NotTheDate, AlreadyVoted, Open };
VoteStanding CouncilVoteStanding(const PlayerRecord& house);

// The range of the rate in tenths of a percent: CouncilRateMin and CouncilRateMax x 10, truncated.
int32_t VoteTenthsMin();
int32_t VoteTenthsMax();

// The house votes the rate (tenths of a percent) for its home city: the city's tax rate is set and its
// vote of this date cast. False, with nothing changed, unless the vote is open to the house and the rate
// lies in the range.
bool CastCouncilVote(uint8_t house, int32_t rateTenths);
