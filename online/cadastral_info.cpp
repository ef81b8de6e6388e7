/*
 * Runs the full cadastral query for a point and fills the shared cadastralInfo: administrative
 * units first, then the parcel from the feature service or the cadastral map, the building on it,
 * and their viewer pages on the cadastral site. CadastralQuery holds the per-call flags and writes
 * through a reference into cadastralInfo.Info. Each status uses -1 for no answer, 1 for nothing
 * found and 0 for read, and Run picks its next steps from these codes. The outcome tells the
 * caller whether to fill everything or only the units, and messages are shown along the way.
 */
#include "online/cadastral_info.h"

#include "online/admin_units_query.h"
#include "online/cadastral_readers.h"
#include "online/cadastral_requests.h"
#include "online/web_query.h"
#include "platform/message_box.h"

namespace zx {

// Shared with the window; each query replaces Units, and Run also resets Info and MapServiceOnly.
CadastralInfoState cadastralInfo;

namespace {

using platform::MessageIcon;

// Pages are fetched only from the cadastral web site.
bool DownloadSitePage(const std::string& address, std::string& page)
{
    // Cleared first so a refused address leaves the page empty.
    page.clear();
    return IsCadastralSiteAddress(address) && DownloadAnswer(address, page);
}

// One full query: the flags of the running call beside the state it fills.
class CadastralQuery {
public:
    CadastralQuery(bool parcelGiven, const std::string& parcelPage)
        : parcelGiven_(parcelGiven), parcelPage_(SiteAddressOrEmpty(parcelPage))
    {
    }

    CadastralOutcome Run(long double X, long double Y);

private:
    void QueryParcelWfs(long double X, long double Y);
    void QueryParcelFeatureInfo(long double X, long double Y);
    void QueryBuildingFeatureInfo(long double X, long double Y);
    void ReadParcelViewerPage(const std::string& address);
    void ReadBuildingViewerPage(const std::string& address, int n);

    // Every step writes straight into the shared state.
    KatNemInfo& info_ = cadastralInfo.Info;
    // Also set by Run after a feature-service hit, which then skips the building map query.
    bool parcelGiven_;
    std::string parcelPage_;
    // True only after both the parcel page and its buildings page were read, so the page is not
    // fetched again.
    bool parcelPageRead_ = false;
    bool wfsFound_ = false;
};

void CadastralQuery::QueryParcelWfs(long double X, long double Y)
{
    std::string answer;
    if (!DownloadAnswer(ParcelWfsRequestUrl(X, Y), answer))
        return;
    const WfsParcel parcel = ReadParcelWfsAnswer(answer, X, Y);
    if (!parcel.found)
        return;
    wfsFound_ = true;
    info_.ParcelNumber = parcel.number;
    info_.Area = parcel.area;
    info_.CadastralTerritoryCode = parcel.territoryCode;
    info_.ParcelPageAddress = ParcelPageAddressOf(parcel.identifier);
    // The territory name is copied from the units only when the codes agree; otherwise it is left
    // to the parcel page.
    if (parcel.territoryCode == cadastralInfo.Units.CadastralTerritoryCode)
        info_.CadastralTerritory = cadastralInfo.Units.CadastralTerritory;
}

void CadastralQuery::QueryParcelFeatureInfo(long double X, long double Y)
{
    // A parcel named by the caller needs no map query: status 0 and the caller's page address.
    if (parcelGiven_) {
        info_.ParcelStatus = 0;
        info_.ParcelPageAddress = parcelPage_;
        return;
    }
    std::string answer;
    if (!DownloadAnswer(ParcelFeatureInfoRequestUrl(X, Y), answer)) {
        info_.ParcelStatus = -1;
        return;
    }
    if (!ReadParcelFeatureInfoAnswer(answer, info_)) {
        info_.ParcelStatus = 1;
        return;
    }
    info_.ParcelStatus = 0;
    // Marks the parcel as known from the map only, which brings the warning in Run.
    cadastralInfo.MapServiceOnly = true;
}

void CadastralQuery::QueryBuildingFeatureInfo(long double X, long double Y)
{
    std::string answer;
    if (!DownloadAnswer(BuildingFeatureInfoRequestUrl(X, Y), answer)) {
        info_.BuildingStatus = -1;
        return;
    }
    info_.BuildingStatus = ReadBuildingFeatureInfoAnswer(answer, info_) ? 0 : 1;
}

void CadastralQuery::ReadParcelViewerPage(const std::string& address)
{
    std::string page;
    if (!DownloadSitePage(address, page)) {
        info_.ParcelPageStatus = -1;
        return;
    }
    info_.ParcelPageStatus = 0;
    // The distance check runs only for a parcel found by map feature info; a failed check stops
    // before the buildings page.
    if (!ReadParcelPage(page, info_, !parcelGiven_ && !wfsFound_))
        return;
    // The address comes from the parcel page just read.
    if (!DownloadSitePage(info_.ParcelBuildingsAddress, page)) {
        info_.SubordinatePageStatus = -1;
        return;
    }
    ReadParcelBuildingsPage(page, info_);
    parcelPageRead_ = true;
}

void CadastralQuery::ReadBuildingViewerPage(const std::string& address, int n)
{
    std::string page;
    if (!DownloadSitePage(address, page)) {
        info_.BuildingPageStatus = -1;
        return;
    }
    ReadBuildingPage(page, info_, n);
}

CadastralOutcome CadastralQuery::Run(long double X, long double Y)
{
    // Reset so nothing from the previous point stays.
    info_ = KatNemInfo{};
    info_.PointX = X;
    info_.PointY = Y;
    cadastralInfo.MapServiceOnly = false;

    QueryParcelWfs(X, Y);
    if (wfsFound_) {
        ReadParcelViewerPage(info_.ParcelPageAddress);
        if (info_.ParcelPageStatus == 0) {
            // Later queries use the parcel's definition point instead of the queried point.
            X = info_.ParcelDefinitionX;
            Y = info_.ParcelDefinitionY;
        }
        // From here the parcel counts as given, so no building map query and no first building
        // page at 495.
        parcelGiven_ = true;
    } else {
        QueryParcelFeatureInfo(X, Y);
    }
    if (parcelGiven_)
        info_.BuildingStatus = 1;
    else
        QueryBuildingFeatureInfo(X, Y);
    if (info_.ParcelStatus == 0 && !parcelPageRead_)
        ReadParcelViewerPage(info_.ParcelPageAddress);
    if (info_.BuildingStatus == 0 && !parcelGiven_)
        ReadBuildingViewerPage(info_.BuildingPageAddress, 1);
    // No parcel but a building: read the parcel through the building's parcel page, then retry map
    // feature info at its definition point when the feature service found nothing.
    if (info_.ParcelStatus != 0 && info_.BuildingStatus == 0) {
        if (!parcelPageRead_)
            ReadParcelViewerPage(info_.BuildingParcelPageAddress);
        if (info_.ParcelPageStatus == 0 && !wfsFound_)
            QueryParcelFeatureInfo(info_.ParcelDefinitionX, info_.ParcelDefinitionY);
    }
    // No building from the map, but the parcel page listed buildings: read the first one's page.
    if (info_.BuildingStatus != 0 && info_.BuildingCount > 0)
        ReadBuildingViewerPage(info_.Buildings[0].PageAddress, 1);

    // Any failed download ends with an error and fills nothing.
    if (info_.ParcelStatus == -1 || info_.BuildingStatus == -1) {
        platform::ShowOkMessage(MessageIcon::Critical, "Chyba", "Vyhledávací služba je momentálně nedostupná");
        return {};
    }
    // Everything is filled only when the parcel was not reported missing and its territory code
    // equals the units' code; otherwise only the units.
    if (info_.ParcelStatus != 1 && cadastralInfo.Units.CadastralTerritoryCode == info_.CadastralTerritoryCode) {
        if (cadastralInfo.MapServiceOnly)
            platform::ShowOkMessage(MessageIcon::Exclamation, "Upozornění",
                                    "Pozor - pro toto území není k dispozici digitální katastrální mapa!\r\n"
                                    "Služba nemusí poskytovat správné údaje!");
        return {true, CadastralFill::Everything};
    }
    platform::ShowOkMessage(MessageIcon::Critical, "Chyba", "Nelze určit definiční bod parcely");
    return {true, CadastralFill::UnitsOnly};
}

} // namespace

CadastralOutcome QueryCadastralInfo(bool adminOnly, bool parcelGiven, const std::string& parcelPage, long double X,
                                    long double Y)
{
    // Replaces the stored units even when the query fails.
    cadastralInfo.Units = QueryAdminUnitsOnline(X, Y);
    if (cadastralInfo.Units.Status == kAdminUnitsNone) {
        platform::ShowOkMessage(MessageIcon::Info, "Informace", "Bod leží pravděpodobně mimo území ČR");
        return {};
    }
    if (cadastralInfo.Units.Status != kAdminUnitsFound) {
        platform::ShowOkMessage(MessageIcon::Critical, "Chyba", "Služba je momentálně nedostupná");
        return {};
    }
    // Returns before Info is touched.
    if (adminOnly)
        return {true, CadastralFill::UnitsOnly};
    return CadastralQuery(parcelGiven, parcelPage).Run(X, Y);
}

} // namespace zx
