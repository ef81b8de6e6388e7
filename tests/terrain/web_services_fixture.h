#pragma once

// Terrain tests against the loopback stand-in: the program folder is a fresh
// temporary folder, every terrain web service is pointed at the stand-in, and
// the states the height queries touch (and the further ones named) start and
// end at their start values.

#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "terrain/elevation_query.h"
#include "tests/support/http_stand_in.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"

namespace zx::test {

template <auto&... More>
class TerrainWebTest : public StateResetTest<environment, flags, webAccess, serviceCatalogue, elevationQuery, More...> {
    using Reset = StateResetTest<environment, flags, webAccess, serviceCatalogue, elevationQuery, More...>;

protected:
    void SetUp() override
    {
        Reset::SetUp();
        environment.ProgramDir = folder.path().string();
        serviceCatalogue.CuzkArcGisRest = server.baseUrl();
        serviceCatalogue.IzgardHeights = server.baseUrl();
        serviceCatalogue.ZabagedWms = server.baseUrl();
    }

    TempDir folder;
    HttpStandIn server;
};

} // namespace zx::test
