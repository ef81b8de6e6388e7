#pragma once

// Bpv normal heights <-> the two EVRS realisations (EVRS-NR and EVRS 2007):
// a constant 0.13 m, a north-south tilt of 0.026″ about 49° 55′ and, for
// EVRS-NR, the local difference table.  φ, λ in radians; heights in metres.

namespace zx {

void BpvToEvrsHeight(long double& evrsNr, long double& evrs2007, long double latitude, long double longitude,
                     long double bpvHeight);

// nrFlag: the input height is EVRS-NR (true) or EVRS 2007 (false).
void EvrsToBpvHeight(bool nrFlag, long double& bpvHeight, long double latitude, long double longitude,
                     long double evrsHeight);

} // namespace zx
