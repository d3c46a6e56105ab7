/*
 * Stores the two flag words of an Android package and tests them against named bits. Public and
 * private constants reuse the same bit positions and the same integer type, so the compiler cannot
 * catch a mix-up: FLAG_ constants belong with HasFlag, PRIVATE_FLAG_ constants with
 * HasPrivateFlag.
 */
#pragma once

#include <cstdint>

namespace dirudu {

// The two flag words of an Android package's application information. Each constant is the bit of
// Android's constant of the same name.
struct ApplicationInfo {
    // Both words start at 0, so every test answers false until they are filled in.
    std::int32_t flags = 0;
    std::int32_t privateFlags = 0;

    // A mask of several bits gives true when at least one is set, and a mask of 0 gives false.
    // With flags = 129 (128 + 1), both FLAG_SYSTEM and FLAG_UPDATED_SYSTEM_APP test true, while
    // FLAG_DEBUGGABLE (2) does not.
    bool HasFlag(std::int32_t flag) const { return (flags & flag) != 0; }
    // Passing FLAG_PERSISTENT here would test PRIVATE_FLAG_PRIVILEGED instead, since both are 8.
    bool HasPrivateFlag(std::int32_t flag) const { return (privateFlags & flag) != 0; }

    // The positions are set by Android, so these constants cannot be renumbered or reordered by
    // value.
    static constexpr std::int32_t FLAG_SYSTEM = 1 << 0;
    static constexpr std::int32_t FLAG_DEBUGGABLE = 1 << 1;
    static constexpr std::int32_t FLAG_HAS_CODE = 1 << 2;
    static constexpr std::int32_t FLAG_PERSISTENT = 1 << 3;
    static constexpr std::int32_t FLAG_FACTORY_TEST = 1 << 4;
    static constexpr std::int32_t FLAG_ALLOW_TASK_REPARENTING = 1 << 5;
    static constexpr std::int32_t FLAG_ALLOW_CLEAR_USER_DATA = 1 << 6;
    // Android uses this bit for a system application that has since been updated, so it says more
    // than FLAG_SYSTEM alone.
    static constexpr std::int32_t FLAG_UPDATED_SYSTEM_APP = 1 << 7;
    static constexpr std::int32_t FLAG_TEST_ONLY = 1 << 8;
    static constexpr std::int32_t FLAG_SUPPORTS_SMALL_SCREENS = 1 << 9;
    static constexpr std::int32_t FLAG_SUPPORTS_NORMAL_SCREENS = 1 << 10;
    static constexpr std::int32_t FLAG_SUPPORTS_LARGE_SCREENS = 1 << 11;
    static constexpr std::int32_t FLAG_RESIZEABLE_FOR_SCREENS = 1 << 12;
    static constexpr std::int32_t FLAG_SUPPORTS_SCREEN_DENSITIES = 1 << 13;
    static constexpr std::int32_t FLAG_VM_SAFE_MODE = 1 << 14;
    static constexpr std::int32_t FLAG_ALLOW_BACKUP = 1 << 15;
    static constexpr std::int32_t FLAG_KILL_AFTER_RESTORE = 1 << 16;
    static constexpr std::int32_t FLAG_RESTORE_ANY_VERSION = 1 << 17;
    static constexpr std::int32_t FLAG_EXTERNAL_STORAGE = 1 << 18;
    // Stands apart from the small, normal and large screen bits (9 to 11), so a mask over that
    // range misses it.
    static constexpr std::int32_t FLAG_SUPPORTS_XLARGE_SCREENS = 1 << 19;
    static constexpr std::int32_t FLAG_LARGE_HEAP = 1 << 20;
    static constexpr std::int32_t FLAG_STOPPED = 1 << 21;
    static constexpr std::int32_t FLAG_SUPPORTS_RTL = 1 << 22;
    static constexpr std::int32_t FLAG_INSTALLED = 1 << 23;
    static constexpr std::int32_t FLAG_IS_DATA_ONLY = 1 << 24;
    static constexpr std::int32_t FLAG_IS_GAME = 1 << 25;
    static constexpr std::int32_t FLAG_FULL_BACKUP_ONLY = 1 << 26;
    static constexpr std::int32_t FLAG_USES_CLEARTEXT_TRAFFIC = 1 << 27;
    static constexpr std::int32_t FLAG_EXTRACT_NATIVE_LIBS = 1 << 28;
    static constexpr std::int32_t FLAG_HARDWARE_ACCELERATED = 1 << 29;
    static constexpr std::int32_t FLAG_SUSPENDED = 1 << 30;
    // Shifted as unsigned because 1 << 31 does not fit a signed 32-bit int. The cast makes it the
    // sign bit, -2147483648, which is why HasFlag compares with != 0: a test for > 0 would miss
    // this flag.
    static constexpr std::int32_t FLAG_MULTIARCH = static_cast<std::int32_t>(1u << 31);

    // Counting starts again at bit 0 because these belong to the other word, privateFlags.
    static constexpr std::int32_t PRIVATE_FLAG_HIDDEN = 1 << 0;
    static constexpr std::int32_t PRIVATE_FLAG_CANT_SAVE_STATE = 1 << 1;
    static constexpr std::int32_t PRIVATE_FLAG_FORWARD_LOCK = 1 << 2;
    static constexpr std::int32_t PRIVATE_FLAG_PRIVILEGED = 1 << 3;
    static constexpr std::int32_t PRIVATE_FLAG_HAS_DOMAIN_URLS = 1 << 4;
    static constexpr std::int32_t PRIVATE_FLAG_DEFAULT_TO_DEVICE_PROTECTED_STORAGE = 1 << 5;
    static constexpr std::int32_t PRIVATE_FLAG_DIRECT_BOOT_AWARE = 1 << 6;
    static constexpr std::int32_t PRIVATE_FLAG_INSTANT = 1 << 7;
    static constexpr std::int32_t PRIVATE_FLAG_PARTIALLY_DIRECT_BOOT_AWARE = 1 << 8;
    static constexpr std::int32_t PRIVATE_FLAG_REQUIRED_FOR_SYSTEM_USER = 1 << 9;
    // The resize mode is spread over three separate bits, 1024, 2048 and 4096, so each has to be
    // tested by itself; one being clear does not mean that another is set.
    static constexpr std::int32_t PRIVATE_FLAG_ACTIVITIES_RESIZE_MODE_RESIZEABLE = 1 << 10;
    static constexpr std::int32_t PRIVATE_FLAG_ACTIVITIES_RESIZE_MODE_UNRESIZEABLE = 1 << 11;
    static constexpr std::int32_t PRIVATE_FLAG_ACTIVITIES_RESIZE_MODE_RESIZEABLE_VIA_SDK_VERSION = 1 << 12;
    static constexpr std::int32_t PRIVATE_FLAG_BACKUP_IN_FOREGROUND = 1 << 13;
    static constexpr std::int32_t PRIVATE_FLAG_STATIC_SHARED_LIBRARY = 1 << 14;
    static constexpr std::int32_t PRIVATE_FLAG_ISOLATED_SPLIT_LOADING = 1 << 15;
    static constexpr std::int32_t PRIVATE_FLAG_VIRTUAL_PRELOAD = 1 << 16;
    static constexpr std::int32_t PRIVATE_FLAG_OEM = 1 << 17;
    static constexpr std::int32_t PRIVATE_FLAG_VENDOR = 1 << 18;
    static constexpr std::int32_t PRIVATE_FLAG_PRODUCT = 1 << 19;
    static constexpr std::int32_t PRIVATE_FLAG_SIGNED_WITH_PLATFORM_KEY = 1 << 20;
};

}  // namespace dirudu
