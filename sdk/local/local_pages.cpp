/*
 * Opens the card named after the page, unless one is still open.
 */
#include "sdk/local/local_pages.h"

#include "engine/base/names.h"
#include "sdk/local/card.h"

namespace sdk {

void LocalPages::Show(Page page) {
    if (!openPage) openPage = Card::Open(engine::EnumName(page));
}

}  // namespace sdk
