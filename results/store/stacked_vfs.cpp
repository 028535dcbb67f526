/*
 * Makes a VFS by copying the one below and changing its name, file size and methods, then
 * registers it. Later calls with the same base and suffix get the name of the one already made,
 * and their `adapt` is not called. One mutex covers both search and registration.
 */
#include "results/store/stacked_vfs.h"

#include <map>
#include <mutex>
#include <utility>

namespace StackedVfs {
namespace {
struct Registered {
    sqlite3_vfs vfs{};
    std::string name;
};
std::mutex registry;
// By the VFS below and the suffix. SQLite keeps pointers to them: never moved, never destroyed.
std::map<std::pair<std::string, std::string>, Registered>& made()
{
    static auto* vfses = new std::map<std::pair<std::string, std::string>, Registered>();
    return *vfses;
}
}

QString over(const QString& base, const std::string& suffix, int fileBytes, const std::function<void(sqlite3_vfs&)>& adapt)
{
    const std::string baseName = base.toStdString();
    std::lock_guard lock(registry);
    auto it = made().find({baseName, suffix});
    if (it == made().end()) {
        sqlite3_vfs* under = sqlite3_vfs_find(baseName.empty() ? nullptr : baseName.c_str());
        if (!under) return base;
        Registered& r = made()[{baseName, suffix}];
        r.name = (baseName.empty() ? std::string(under->zName) : baseName) + suffix;
        r.vfs = *under;
        // Points into the map's entry, which stays where it is; the string must not change after
        // this.
        r.vfs.zName = r.name.c_str();
        r.vfs.pNext = nullptr;
        r.vfs.szOsFile = fileBytes + under->szOsFile;
        r.vfs.pAppData = under;
        adapt(r.vfs);
        // 0 leaves SQLite's default VFS as it is.
        sqlite3_vfs_register(&r.vfs, 0);
        it = made().find({baseName, suffix});
    }
    return QString::fromStdString(it->second.name);
}
}
