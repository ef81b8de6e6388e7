/*
 * Asks the natural-conditions services about one point in a fixed order and fills a NatureInfo
 * from whatever arrives. NatureRequests builds each URL, downloads into one reused answer string
 * and keeps the download flags. A reader runs only after its own download succeeded, so a silent
 * service leaves its fields as they were. Some requests depend on others: the land cover follows
 * only a CORINE answer, and the geology legend needs the key the identify answer gave.
 */
#include "core/temp_map.h"
#include "online/nature_info.h"
#include "online/nature_readers.h"
#include "online/nature_requests.h"
#include "online/web_query.h"

#include <filesystem>

namespace zx {

// Defined here for the extern declaration in nature_info.h; nothing in this file writes it.
NatureHeights natureHeights;

namespace {

constexpr int kGeologyTries = 3;

// One request: the answer when it arrived, and the download state recorded.
class NatureRequests {
public:
    NatureRequests(long double X, long double Y) : x_(X), y_(Y) {}

    bool Fetch(NatureRequest request, std::string& answer, const std::string& mslink = {})
    {
        const bool ok = DownloadAnswer(NatureRequestUrl(request, x_, y_, mslink), answer);
        // The legend is left out of lastOk. Because the forest typology is always fetched last,
        // lastOk ends up as its outcome.
        if (request != NatureRequest::GeologyLegend)
            lastOk = ok;
        anyOk = anyOk || ok;
        return ok;
    }

    bool lastOk = false;
    bool anyOk = false;

private:
    long double x_, y_;
};

void DeleteAnswerFile()
{
    std::error_code ignored;
    std::filesystem::remove(TempMapFile(kFeatureInfoFile), ignored);
}

} // namespace

NatureInfo QueryNatureAnswers(long double X, long double Y)
{
    NatureInfo info;
    NatureRequests requests(X, Y);
    std::string answer;
    if (requests.Fetch(NatureRequest::Geomorphology, answer))
        ReadGeomorphologyAnswer(answer, info.geomorphology);
    if (requests.Fetch(NatureRequest::Phytogeography, answer))
        ReadPhytogeographyAnswer(answer, info.phytogeography);
    if (requests.Fetch(NatureRequest::LandscapeTypology, answer))
        ReadLandscapeAnswer(answer, info.landscape);
    if (requests.Fetch(NatureRequest::ClimateRegions, answer))
        ReadClimateAnswer(answer, info.landscape);
    if (requests.Fetch(NatureRequest::PotentialVegetation, answer))
        ReadVegetationAnswer(answer, info.landscape);
    if (requests.Fetch(NatureRequest::Corine, answer)) {
        ReadCorineAnswer(answer, info.landscape);
        if (requests.Fetch(NatureRequest::ZabagedLandCover, answer))
            ReadZabagedAnswer(answer, info.landscape);
    }

    bool identified = false;
    // The identify is tried up to kGeologyTries times and stops at the first answer; three
    // failures skip the legend too.
    for (int attempt = 0; attempt < kGeologyTries && !identified; ++attempt)
        identified = requests.Fetch(NatureRequest::GeologyIdentify, answer);
    if (identified) {
        const std::string mslink = ReadGeologyAnswer(answer, info.geology);
        if (!mslink.empty() && requests.Fetch(NatureRequest::GeologyLegend, answer, mslink))
            ReadGeologyLegendAnswer(answer, info.geology);
    }

    if (requests.Fetch(NatureRequest::SoilTypes, answer))
        ReadSoilAnswer(answer, info.landscape);
    if (requests.Fetch(NatureRequest::Hydrogeology, answer))
        ReadHydrogeologyAnswer(answer, info.hydrogeology);
    // The temporary feature-info file is removed before the protected-areas download and again
    // after it arrives; its reader works on the answer string.
    DeleteAnswerFile();
    if (requests.Fetch(NatureRequest::ProtectedAreas, answer)) {
        DeleteAnswerFile();
        ReadProtectedAreasAnswer(answer, info.protectedAreas);
    }
    if (requests.Fetch(NatureRequest::ForestTypology, answer))
        ReadForestAnswer(answer, info.forest);
    info.LastRequestOk = requests.lastOk;
    info.AnyRequestOk = requests.anyOk;
    return info;
}

} // namespace zx
