#pragma once
#include <cstdint>

#include "world/actions/ActionResult.h"
#include "world/records/CityRecord.h"
#include "world/records/EnterpriseRecord.h"

// Hiring workers for an enterprise: its free places, staffing share and cost, and the hiring it books.

// The enterprise's most workers at its level.
int32_t MostWorkers(const EnterpriseRecord& enterprise);
// The places free for workers: the most less the workers, never below 0.
int32_t FreeWorkerPlaces(const EnterpriseRecord& enterprise);
// How full the staff is with `hired` more workers, in percent: 0 when the level takes no workers.
int32_t StaffingPercent(const EnterpriseRecord& enterprise, int32_t hired);
// What `count` workers cost: count x WorkerPrice.
int32_t WorkersCost(int32_t count);
// The house hires workers for its enterprise in the city's slot and pays for them. Refused, with nothing
// booked, for a count below 1 or above the free places, for less money than the cost, or without an
// enterprise of the house in the slot.
ActionResult HireWorkers(uint8_t house, int32_t city, int32_t slot, int32_t count);
// The computer house's hiring for its enterprise: the same booking, silent, with the wages taken without
// comparing them with the money (which floors at 0); its decision keeps a reserve of its own.
ActionResult HireWorkersWithoutPriceCheck(uint8_t house, CityRecord& city, const EnterpriseRecord& enterprise,
                                          int32_t count);
