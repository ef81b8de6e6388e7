/*
 * Builds the failure text from the last query: a generic doubt about the service or syntax when no
 * reason is known, otherwise the reason, plus a connection hint for an unreachable host or failure
 * None.
 */
#include "online/search_failure.h"

namespace zx {

std::string SearchFailureMessage(const WebOutcome& lastQuery)
{
    const std::string why = WebFailureText(lastQuery);
    if (why.empty())
        return "Služba vyhledávání je momentálně nedostupná nebo chybná syntaxe dotazu";
    std::string message = "Vyhledávání se nezdařilo: " + why + ".";
    if (!lastQuery.ok && (lastQuery.failure == HttpFailure::Unreachable || lastQuery.failure == HttpFailure::None))
        message += "\nZkontrolujte připojení k internetu.";
    return message;
}

} // namespace zx
