/*
 * Filters each name the system reports before it joins the ordered list of names.
 */
#include "FolderWatch.h"

#include <algorithm>

#include "platform/FolderLock.h"

namespace steinfall {

void FolderWatch::note(const std::string& name) {
    const bool noted = std::find(names_.begin(), names_.end(), name) != names_.end();
    // A temporary name here is one ending in .tmp.
    if (!name.ends_with(".tmp") && name != folderLockFile && !noted) {
        names_.push_back(name);
    }
}

}  // namespace steinfall
