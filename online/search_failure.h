#pragma once

// What the search window says when a search brought no answer.  Texts are
// Windows-1250.

#include "core/web_access.h"

#include <string>

namespace zx {

// The message for a failed search, from what became of its last query: a
// service out of reach or answering with an error is said as such, so the
// user does not look for a fault in the typed text; only a search whose
// service answered without an error (and whose answer was unusable) keeps
// the service's doubt about the query.
std::string SearchFailureMessage(const WebOutcome& lastQuery);

} // namespace zx
