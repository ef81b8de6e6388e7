/*
 * Checks, for each listed program-wide object, whether it still equals a new default-constructed
 * instance of its type. Compare files each name under compared, and also under incomparable when
 * the type has no usable operator== or under differing when the values do not match. The reference
 * instances come from FreshInstance, which builds them on storage cleared to zero bytes, as a
 * program-wide object's storage is before its constructor runs. Results go into one function-local
 * StartState, filled by RecordStartState and read through RecordedStartState.
 */
#include "tests/startup/start_state.h"

#include "app/logic/info_coord_state.h"
#include "app/logic/main_state.h"
#include "app/logic/orientation_map.h"
#include "app/logic/point_protocol.h"
#include "app/logic/protocol_input.h"
#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/dbf_view.h"
#include "batch/single_result.h"
#include "batch/user_format.h"
#include "core/batch_flags.h"
#include "core/computed_points.h"
#include "core/conversion_entries.h"
#include "core/conversion_seams.h"
#include "core/conversion_state.h"
#include "core/cubic_spline.h"
#include "core/jtsk05.h"
#include "core/local_param_sets.h"
#include "core/neighbour_services.h"
#include "core/post_correction.h"
#include "core/service_catalogue.h"
#include "core/settings.h"
#include "core/web_access.h"
#include "core/work_folders.h"
#include "localparams/ident_points.h"
#include "localparams/local_param_state.h"
#include "localparams/selection_frame.h"
#include "mapdata/data_layers.h"
#include "mapdata/label_sets.h"
#include "mapdata/point_names.h"
#include "mapdata/shp_dbf_choice.h"
#include "mapdata/user_points.h"
#include "maps/base_map_fetch.h"
#include "maps/blend_state.h"
#include "maps/hull_cache.h"
#include "maps/map_state.h"
#include "maps/map_tools_state.h"
#include "maps/point_styles.h"
#include "maps/trans_points.h"
#include "maps/ui/map_redraw.h"
#include "maps/wms_settings.h"
#include "online/cadastral_info.h"
#include "online/nature_info.h"
#include "online/search_stores.h"
#include "online/ui/online_windows.h"
#include "platform/services.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/designation_compose.h"
#include "sheets/designation_parser.h"
#include "sheets/map_readings.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"
#include "terrain/elevation_query.h"
#include "terrain/pantograph.h"
#include "terrain/progress_state.h"
#include "terrain/relief_3d.h"
#include "terrain/terrain_entries.h"
#include "terrain/terrain_grid_3d.h"
#include "terrain/view3d_render.h"
#include "terrain/view3d_settings.h"
#include "terrain/wire_model_3d.h"

#include <concepts>
#include <cstring>
#include <memory>
#include <new>

namespace zx::test {
namespace {

StartState& Recorded()
{
    // A function-local static is initialised on its first call, so it exists whenever either entry
    // point reaches it.
    static StartState state;
    return state;
}

// A default-constructed object on storage that starts as zero bytes, as a
// program-wide object's storage does before its constructor runs.  The
// barrier keeps the clearing: an optimiser may otherwise drop it as dead,
// the storage's bytes ending where an object's life begins there.
template <class T>
class FreshInstance {
public:
    // Aligned operator new gives storage with T's own alignment, and the matching aligned delete
    // in the destructor frees it.
    FreshInstance() : storage_(static_cast<unsigned char*>(::operator new(sizeof(T), std::align_val_t{alignof(T)})))
    {
        std::memset(storage_, 0, sizeof(T));
        asm volatile("" : : "r"(storage_) : "memory");
        // T() value-initialises the object. Any member its constructor leaves unset keeps the zero
        // bytes, as it would in program-wide storage.
        object_ = ::new (static_cast<void*>(storage_)) T();
    }
    ~FreshInstance()
    {
        // The object is built with placement new, so it is destroyed explicitly before its storage
        // is freed.
        object_->~T();
        ::operator delete(storage_, std::align_val_t{alignof(T)});
    }
    // A copy would destroy and free the same object twice.
    FreshInstance(const FreshInstance&) = delete;
    FreshInstance& operator=(const FreshInstance&) = delete;

    const T& object() const { return *object_; }

private:
    unsigned char* storage_;
    T* object_ = nullptr;
};

// By value, never by bytes: the bytes of an object say nothing of its value
// (the unused part of a short string's buffer, padding) and differ between
// builds.  The type's comparison is trusted only when two fresh instances
// alive together compare equal: a value left to chance would not.
template <class T>
void Compare(StartState& state, const char* name, const T& object)
{
    // The name is filed first, so compared lists every object, whatever the outcome.
    state.compared.emplace_back(name);
    if constexpr (std::equality_comparable<T>) {
        // Two instances alive at once. If even these differ, equality depends on more than default
        // values, such as an address or a timestamp, and the object is filed as incomparable
        // instead of differing.
        const FreshInstance<T> fresh, other;
        if (!(fresh.object() == other.object()))
            state.incomparable.emplace_back(name);
        else if (!(object == fresh.object()))
            state.differing.emplace_back(name);
    } else {
        state.incomparable.emplace_back(name);
    }
}

} // namespace

void RecordStartState()
{
    StartState& state = Recorded();
// The macro turns each argument into the name it records, exactly as written.
#define ZX_START_STATE(object) Compare(state, #object, object)
    ZX_START_STATE(infoCoords);
    ZX_START_STATE(mainState);
    ZX_START_STATE(orientationMap);
    ZX_START_STATE(protocolTexts);
    ZX_START_STATE(ProtocolInput);
    ZX_START_STATE(batchRun);
    ZX_START_STATE(conversionParams);
    ZX_START_STATE(inputDbfView);
    ZX_START_STATE(singleResult);
    ZX_START_STATE(userInputFormat);
    ZX_START_STATE(batchFlags);
    ZX_START_STATE(computedPointFlags);
    ZX_START_STATE(computedPoints);
    ZX_START_STATE(entryState);
    ZX_START_STATE(conversionSeams);
    ZX_START_STATE(conversion);
    ZX_START_STATE(spline);
    ZX_START_STATE(jtskChain);
    ZX_START_STATE(localParams);
    ZX_START_STATE(services);
    ZX_START_STATE(postCorrection);
    ZX_START_STATE(serviceCatalogue);
    ZX_START_STATE(environment);
    ZX_START_STATE(settings);
    ZX_START_STATE(flags);
    ZX_START_STATE(webAccess);
    ZX_START_STATE(workFolders);
    ZX_START_STATE(identList);
    ZX_START_STATE(localParamState);
    ZX_START_STATE(selectionFrames);
    ZX_START_STATE(dataLayers);
    ZX_START_STATE(labelSets);
    ZX_START_STATE(EnteredCentre);
    ZX_START_STATE(pointNames);
    ZX_START_STATE(shpDbfChoice);
    ZX_START_STATE(userPointStore);
    ZX_START_STATE(baseMapStore);
    ZX_START_STATE(blendState);
    ZX_START_STATE(computedHull);
    ZX_START_STATE(mapState);
    ZX_START_STATE(mapTools);
    ZX_START_STATE(pointStyleDialog);
    ZX_START_STATE(pointStyles);
    ZX_START_STATE(transPoints);
    ZX_START_STATE(baseMapSource);
    ZX_START_STATE(wmsSettings);
    ZX_START_STATE(cadastralInfo);
    ZX_START_STATE(natureHeights);
    ZX_START_STATE(searchState);
    ZX_START_STATE(cadastralState);
    ZX_START_STATE(designationPages);
    ZX_START_STATE(designationState);
    ZX_START_STATE(mapReadingsState);
    ZX_START_STATE(sheetState);
    ZX_START_STATE(topoState);
    ZX_START_STATE(elevationQuery);
    ZX_START_STATE(plotState);
    ZX_START_STATE(progress);
    ZX_START_STATE(relief3D);
    ZX_START_STATE(terrainEntries);
    ZX_START_STATE(view3DGrid);
    ZX_START_STATE(view3DPictures);
    ZX_START_STATE(view3D);
    ZX_START_STATE(wireModel3D);
    ZX_START_STATE(Form37);
    ZX_START_STATE(Form42);
    // Recorded under its qualified name.
    Compare(state, "platform::services", platform::services);
#undef ZX_START_STATE
    // Besides comparing it, keeps a copy of userInputFormat's value as found at this point.
    state.userInputFormat = userInputFormat;
}

// Returns the same static. If RecordStartState has not run, all its lists are empty.
const StartState& RecordedStartState() { return Recorded(); }

} // namespace zx::test
