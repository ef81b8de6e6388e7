#pragma once

// The routines of the S-JTSK chain that the S-42 plane conversions call: the
// Křovák projection family, the third-degree correction polynomial and the
// ETRS89 <-> S-JTSK conversions.

#include "core/etrs_jtsk.h"
#include "core/jtsk_polynomials.h"
#include "core/krovak.h"
