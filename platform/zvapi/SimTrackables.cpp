/*
 * Simulates plane and image tracking: a scripted world of planes and images is set from outside,
 * and clients see it through handles to lists, trackables, databases and configurations, each
 * owned by one tracking module. What a module finds is not stored but worked out from its
 * configurations when UpdateTrackables or State asks. UpdateTrackables fills a list with trackable
 * handles, which the getters then resolve back to the world's current plane or image. One mutex
 * guards all of this; the lookup helpers take no lock and rely on the public method that calls
 * them to hold it.
 */
#include "zvapi/SimTrackables.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "zvapi/NativePose.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace zvsim {

namespace {

// A database's image list is small; anything much larger is not one.
constexpr std::uintmax_t kMaxManifestBytes = 1 << 20;

// Relies on the tracking states being consecutive values, with TRACKING the lowest and STOPPED the
// highest.
bool ValidState(int state) { return state >= ZV_TRACKING_STATE_TRACKING && state <= ZV_TRACKING_STATE_STOPPED; }

}  // namespace

// ------------------------------------------------------------------ the world

void SimTrackables::SetPlane(SimPlane plane) {
    // A plane without an outline gets the rectangle of its extents as x, z pairs about its centre.
    // Extents 2 and 1 give x = 1 and z = 0.5, so the corners are (-1, -0.5), (1, -0.5), (1, 0.5)
    // and (-1, 0.5).
    if (plane.polygon.empty()) {
        const float x = plane.extentX / 2, z = plane.extentZ / 2;
        plane.polygon = {-x, -z, x, -z, x, z, -x, z};
    }
    if (!ValidState(plane.state)) plane.state = ZV_TRACKING_STATE_STOPPED;
    std::lock_guard lock(m_Lock);
    // An existing plane of the same id is replaced whole; trackable handles refer to the id, so
    // those already given out show the new data.
    m_Planes[plane.id] = std::move(plane);
}

void SimTrackables::SetImage(SimImage image) {
    if (!ValidState(image.state)) image.state = ZV_TRACKING_STATE_STOPPED;
    std::lock_guard lock(m_Lock);
    m_Images[image.index] = image;
}

// Only the world's entry goes. Handles to the plane stay known: State then reports stopped,
// PlaneType reports invalid and the pose, extent and polygon getters fail. Setting a plane with
// the same id again revives them.
bool SimTrackables::RemovePlane(int id) {
    std::lock_guard lock(m_Lock);
    return m_Planes.erase(id) > 0;
}

bool SimTrackables::RemoveImage(int index) {
    std::lock_guard lock(m_Lock);
    return m_Images.erase(index) > 0;
}

// The handle map has to go together with the trackables, or HandleFor would keep returning handles
// whose objects are gone. Dropping the serials makes each module's numbering start at 1 again.
void SimTrackables::Clear() {
    std::lock_guard lock(m_Lock);
    m_Planes.clear();
    m_Images.clear();
    m_Lists.Clear();
    m_Trackables.Clear();
    m_Databases.Clear();
    m_Configs.Clear();
    m_HandleOf.clear();
    m_Serials.clear();
}

// ------------------------------------------------------------------ lookups

SimTrackables::TrackableObject* SimTrackables::TrackableOf(std::uint64_t tracking, std::uint64_t handle) {
    TrackableObject* trackable = m_Trackables.Find(handle);
    return trackable && trackable->tracking == tracking ? trackable : nullptr;
}

// The type is checked first because planes and images are numbered separately: plane 3 and image 3
// can exist together. Null for a plane trackable means that its plane has been removed. The
// pointer leads into the map, so it may be used only while the lock is held.
const SimPlane* SimTrackables::PlaneOf(const TrackableObject& trackable) const {
    if (trackable.type != ZV_TRACKABLE_PLANE) return nullptr;
    auto found = m_Planes.find(trackable.id);
    return found == m_Planes.end() ? nullptr : &found->second;
}

const SimImage* SimTrackables::ImageOf(const TrackableObject& trackable) const {
    if (trackable.type != ZV_TRACKABLE_IMAGE) return nullptr;
    auto found = m_Images.find(trackable.id);
    return found == m_Images.end() ? nullptr : &found->second;
}

// Gives the same plane or image the same handle on every update, so that clients can recognise it.
// The serial is taken when a module first meets the trackable, counting from 1 across planes and
// images together. The entry outlives the removal of the plane or image.
std::uint64_t SimTrackables::HandleFor(std::uint64_t tracking, int type, int id) {
    const auto key = std::make_tuple(tracking, type, id);
    auto found = m_HandleOf.find(key);
    if (found != m_HandleOf.end()) return found->second;
    const std::uint32_t serial = ++m_Serials[tracking];
    const std::uint64_t handle = m_Trackables.Add({tracking, type, id, serial});
    m_HandleOf.emplace(key, handle);
    return handle;
}

// One configuration of the module with the matching bit in its mode is enough. A plane that is
// neither horizontal nor vertical leaves the wanted mask at 0, which matches no mode, so it is
// never found.
bool SimTrackables::PlaneFound(std::uint64_t tracking, const SimPlane& plane) {
    const int wanted = plane.type == ZV_PLANE_HORIZONTAL ? ZV_PLANE_FINDING_HORIZONTAL
                       : plane.type == ZV_PLANE_VERTICAL ? ZV_PLANE_FINDING_VERTICAL
                                                         : 0;
    bool found = false;
    m_Configs.ForEach([&](std::uint64_t, const ConfigObject& config) {
        if (config.tracking == tracking && (config.planeMode & wanted) != 0) found = true;
    });
    return found;
}

// An image's index is its position in a database's list: with 3 images loaded, indexes 0 to 2 can
// be found and 3 cannot. A configuration may still hold the handle of a destroyed database, hence
// the null check after the lookup.
bool SimTrackables::ImageFound(std::uint64_t tracking, const SimImage& image) {
    bool found = false;
    m_Configs.ForEach([&](std::uint64_t, const ConfigObject& config) {
        if (config.tracking != tracking || config.database == 0) return;
        const DatabaseObject* database = m_Databases.Find(config.database);
        if (database && database->loaded && image.index >= 0 && image.index < database->imageCount) found = true;
    });
    return found;
}

// ------------------------------------------------------------------ lists

ZVResult SimTrackables::ListCreate(std::uint64_t tracking, std::uint64_t* list) {
    if (!list) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    *list = m_Lists.Add({tracking, {}});
    return ZV_SUCCESS;
}

// Replaces the list's contents with what is found now. The list is a snapshot: later changes to
// the world or the configurations do not alter it until the next update.
ZVResult SimTrackables::UpdateTrackables(std::uint64_t tracking, int type, std::uint64_t list) {
    if (type < ZV_TRACKABLE_BASE || type > ZV_TRACKABLE_IMAGE) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    ListObject* object = m_Lists.Find(list);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    object->items.clear();
    // Each test excludes the other kind instead of asking for its own, so that the base type
    // passes both and yields planes followed by images.
    if (type != ZV_TRACKABLE_IMAGE)
        for (const auto& [id, plane] : m_Planes)
            if (PlaneFound(tracking, plane)) object->items.push_back(HandleFor(tracking, ZV_TRACKABLE_PLANE, id));
    if (type != ZV_TRACKABLE_PLANE)
        for (const auto& [index, image] : m_Images)
            if (ImageFound(tracking, image)) object->items.push_back(HandleFor(tracking, ZV_TRACKABLE_IMAGE, index));
    return ZV_SUCCESS;
}

ZVResult SimTrackables::ListSize(std::uint64_t tracking, std::uint64_t list, std::int32_t* size) {
    if (!size) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    ListObject* object = m_Lists.Find(list);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    *size = static_cast<std::int32_t>(object->items.size());
    return ZV_SUCCESS;
}

// With two items, indexes 0 and 1 are accepted, while -1 and 2 are refused and leave the output
// untouched.
ZVResult SimTrackables::ListItem(std::uint64_t tracking, std::uint64_t list, std::int32_t index,
                                 std::uint64_t* trackable) {
    if (!trackable) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    ListObject* object = m_Lists.Find(list);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    if (index < 0 || static_cast<std::size_t>(index) >= object->items.size()) return ZV_INVALID_ARGUMENT;
    *trackable = object->items[static_cast<std::size_t>(index)];
    return ZV_SUCCESS;
}

// Only the list goes; the trackable handles read from it stay usable.
ZVResult SimTrackables::ListDestroy(std::uint64_t tracking, std::uint64_t list) {
    std::lock_guard lock(m_Lock);
    ListObject* object = m_Lists.Find(list);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    m_Lists.Remove(list);
    return ZV_SUCCESS;
}

// ------------------------------------------------------------------ trackables

ZVResult SimTrackables::Identifier(std::uint64_t tracking, std::uint64_t trackable, std::uint32_t* identifier) {
    if (!identifier) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, trackable);
    if (!object) return ZV_INVALID_ARGUMENT;
    // The order of finding in the high half, the plane's id or the image's database index low.
    *identifier = (object->serial & 0xFFFFu) << 16 | (static_cast<std::uint32_t>(object->id) & 0xFFFFu);
    return ZV_SUCCESS;
}

// Answers from the trackable's own record, so it still succeeds after the plane or image has been
// removed.
ZVResult SimTrackables::Type(std::uint64_t tracking, std::uint64_t trackable, std::int32_t* type) {
    if (!type) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, trackable);
    if (!object) return ZV_INVALID_ARGUMENT;
    *type = object->type;
    return ZV_SUCCESS;
}

// The stored state is reported only while the module still finds the trackable. Once the plane or
// image is removed, or no configuration covers it any more, the call succeeds with the stopped
// state.
ZVResult SimTrackables::State(std::uint64_t tracking, std::uint64_t trackable, std::int32_t* state) {
    if (!state) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, trackable);
    if (!object) return ZV_INVALID_ARGUMENT;
    const SimPlane* plane = PlaneOf(*object);
    const SimImage* image = ImageOf(*object);
    if (plane && PlaneFound(tracking, *plane)) {
        *state = plane->state;
    } else if (image && ImageFound(tracking, *image)) {
        *state = image->state;
    } else {
        *state = ZV_TRACKING_STATE_STOPPED;
    }
    return ZV_SUCCESS;
}

// Unlike the pose and extent getters, this succeeds for a removed plane and reports the invalid
// type; only a bad handle or an image's handle is refused.
ZVResult SimTrackables::PlaneType(std::uint64_t tracking, std::uint64_t handle, std::int32_t* type) {
    if (!type) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, handle);
    const SimPlane* plane = object ? PlaneOf(*object) : nullptr;
    if (!object || object->type != ZV_TRACKABLE_PLANE) return ZV_INVALID_ARGUMENT;
    *type = plane ? plane->type : ZV_PLANE_INVALID;
    return ZV_SUCCESS;
}

// Reads the plane as it stands in the world without asking whether a configuration still finds it,
// so a pose can be had for a plane whose State is stopped.
ZVResult SimTrackables::PlanePose(std::uint64_t tracking, std::uint64_t handle, ZVMat4f* pose) {
    if (!pose) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, handle);
    const SimPlane* plane = object ? PlaneOf(*object) : nullptr;
    // Two causes are kept apart: a plane handle whose plane has been removed is a failure, while
    // an unknown, foreign or image handle is an invalid argument.
    if (!plane) return object && object->type == ZV_TRACKABLE_PLANE ? ZV_FAILURE : ZV_INVALID_ARGUMENT;
    *pose = ToNativeMatrix(plane->pose);
    return ZV_SUCCESS;
}

ZVResult SimTrackables::PlaneExtent(std::uint64_t tracking, std::uint64_t handle, bool x, float* extent) {
    if (!extent) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, handle);
    const SimPlane* plane = object ? PlaneOf(*object) : nullptr;
    if (!plane) return object && object->type == ZV_TRACKABLE_PLANE ? ZV_FAILURE : ZV_INVALID_ARGUMENT;
    *extent = x ? plane->extentX : plane->extentZ;
    return ZV_SUCCESS;
}

// Counts floats, not corners: the default rectangle gives 8.
ZVResult SimTrackables::PolygonSize(std::uint64_t tracking, std::uint64_t handle, std::int32_t* size) {
    if (!size) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, handle);
    const SimPlane* plane = object ? PlaneOf(*object) : nullptr;
    if (!plane) return object && object->type == ZV_TRACKABLE_PLANE ? ZV_FAILURE : ZV_INVALID_ARGUMENT;
    *size = static_cast<std::int32_t>(plane->polygon.size());
    return ZV_SUCCESS;
}

// Copies the whole outline without being told the buffer's length, so the caller must provide room
// for at least as many floats as PolygonSize reports.
ZVResult SimTrackables::Polygon(std::uint64_t tracking, std::uint64_t handle, float* polygon) {
    if (!polygon) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, handle);
    const SimPlane* plane = object ? PlaneOf(*object) : nullptr;
    if (!plane) return object && object->type == ZV_TRACKABLE_PLANE ? ZV_FAILURE : ZV_INVALID_ARGUMENT;
    std::copy(plane->polygon.begin(), plane->polygon.end(), polygon);
    return ZV_SUCCESS;
}

// ------------------------------------------------------------------ images and databases

ZVResult SimTrackables::DatabaseCreate(std::uint64_t tracking, std::uint64_t* database) {
    if (!database) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    *database = m_Databases.Add({tracking, false, 0});
    return ZV_SUCCESS;
}

// Configurations that use the database are not changed; ImageFound no longer finds it and so
// matches no image through them.
ZVResult SimTrackables::DatabaseDestroy(std::uint64_t tracking, std::uint64_t database) {
    std::lock_guard lock(m_Lock);
    const DatabaseObject* object = m_Databases.Find(database);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    m_Databases.Remove(database);
    return ZV_SUCCESS;
}

// Takes only the number of images from the folder's images.json; which images are seen, and where,
// comes from SetImage. The count stays -1 unless the manifest is well formed, whereas an empty
// array gives 0 and loads successfully.
ZVResult SimTrackables::DatabaseLoad(std::uint64_t tracking, std::uint64_t database,
                                     const std::filesystem::path& folder) {
    // Read outside the lock: the folder is the caller's.
    int count = -1;
    std::error_code error;
    const std::filesystem::path manifest = folder / "images.json";
    // The overloads taking an error code report a missing or unreadable file without throwing, and
    // the size is checked before anything is read into memory. The limit is 1048576 bytes, itself
    // still accepted.
    if (std::filesystem::is_regular_file(manifest, error) &&
        std::filesystem::file_size(manifest, error) <= kMaxManifestBytes && !error) {
        const nlohmann::json parsed = intake::TryParseJson(intake::ReadRegularFile(manifest).text);
        if (parsed.is_object() && parsed.contains("images") && parsed.at("images").is_array()) {
            count = 0;
            for (const nlohmann::json& image : parsed.at("images")) {
                // One entry without a string name rejects the whole manifest, since skipping it
                // would shift the indexes of the images after it.
                if (!image.is_object() || !image.contains("name") || !image.at("name").is_string()) {
                    count = -1;
                    break;
                }
                ++count;
            }
        }
    }
    std::lock_guard lock(m_Lock);
    // Looked up only after the reading, because another thread may have destroyed the database
    // while the lock was not held. A bad handle is therefore reported ahead of a bad manifest.
    DatabaseObject* object = m_Databases.Find(database);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    // A failed load leaves the database as it was, so images from an earlier successful load can
    // still be found.
    if (count < 0) return ZV_FAILURE;
    object->loaded = true;
    object->imageCount = count;
    return ZV_SUCCESS;
}

// Follows PlanePose: failure when the image has been removed, invalid argument when the handle is
// not an image of this module.
ZVResult SimTrackables::ImagePose(std::uint64_t tracking, std::uint64_t handle, ZVMat4f* pose) {
    if (!pose) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, handle);
    const SimImage* image = object ? ImageOf(*object) : nullptr;
    if (!image) return object && object->type == ZV_TRACKABLE_IMAGE ? ZV_FAILURE : ZV_INVALID_ARGUMENT;
    *pose = ToNativeMatrix(image->pose);
    return ZV_SUCCESS;
}

// The flag picks the width when true and the height when false, both in millimetres, as SetImage
// stored them.
ZVResult SimTrackables::ImageExtent(std::uint64_t tracking, std::uint64_t handle, bool x, float* extent) {
    if (!extent) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const TrackableObject* object = TrackableOf(tracking, handle);
    const SimImage* image = object ? ImageOf(*object) : nullptr;
    if (!image) return object && object->type == ZV_TRACKABLE_IMAGE ? ZV_FAILURE : ZV_INVALID_ARGUMENT;
    *extent = x ? image->widthMillimetres : image->heightMillimetres;
    return ZV_SUCCESS;
}

// ------------------------------------------------------------------ configurations

ZVResult SimTrackables::ConfigCreate(std::uint64_t tracking, std::uint64_t* config) {
    if (!config) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    *config = m_Configs.Add({tracking, ZV_PLANE_FINDING_DISABLE, 0});
    return ZV_SUCCESS;
}

// Whatever only this configuration found reports the stopped state from now on; its database stays
// alive.
ZVResult SimTrackables::ConfigDestroy(std::uint64_t tracking, std::uint64_t config) {
    std::lock_guard lock(m_Lock);
    const ConfigObject* object = m_Configs.Find(config);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    m_Configs.Remove(config);
    return ZV_SUCCESS;
}

ZVResult SimTrackables::ConfigPlaneMode(std::uint64_t tracking, std::uint64_t config, std::int32_t* mode) {
    if (!mode) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const ConfigObject* object = m_Configs.Find(config);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    *mode = object->planeMode;
    return ZV_SUCCESS;
}

ZVResult SimTrackables::SetConfigPlaneMode(std::uint64_t tracking, std::uint64_t config, std::int32_t mode) {
    // A range check, which relies on DISABLE being the lowest mode and BOTH the highest.
    if (mode < ZV_PLANE_FINDING_DISABLE || mode > ZV_PLANE_FINDING_BOTH) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    ConfigObject* object = m_Configs.Find(config);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    // Takes effect at once for State, but lists already filled change only with the next
    // UpdateTrackables.
    object->planeMode = mode;
    return ZV_SUCCESS;
}

ZVResult SimTrackables::ConfigDatabase(std::uint64_t tracking, std::uint64_t config, std::uint64_t* database) {
    if (!database) return ZV_INVALID_ARGUMENT;
    std::lock_guard lock(m_Lock);
    const ConfigObject* object = m_Configs.Find(config);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    *database = object->database;
    return ZV_SUCCESS;
}

// Passing 0 detaches the current database. Any other handle must belong to the same tracking
// module, but the database need not be loaded yet: ImageFound checks that each time, so attaching
// and loading may come in either order.
ZVResult SimTrackables::SetConfigDatabase(std::uint64_t tracking, std::uint64_t config, std::uint64_t database) {
    std::lock_guard lock(m_Lock);
    ConfigObject* object = m_Configs.Find(config);
    if (!object || object->tracking != tracking) return ZV_INVALID_ARGUMENT;
    if (database != 0) {
        const DatabaseObject* target = m_Databases.Find(database);
        if (!target || target->tracking != tracking) return ZV_INVALID_ARGUMENT;
    }
    object->database = database;
    return ZV_SUCCESS;
}

}  // namespace zvsim
