/*
 * Tries making a link once in a throwaway folder and caches whether it worked.
 */
#include "SpecialFiles.h"

#include "TempFolder.h"

namespace steinfall {

bool linksCanBeMade() {
    static const bool can = [] {
        const TempFolder folder;
        return makeLink(folder.path() / "Ziel", folder.path() / "Verweis");
    }();
    return can;
}

}  // namespace steinfall
