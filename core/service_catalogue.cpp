#include "core/service_catalogue.h"

namespace zx {

ServiceCatalogue serviceCatalogue;

} // namespace zx
