// The tab strip as a screen reader finds it: a page tab list named as the table of accessible
// names declares it, with one page tab per tab, the current one marked selected. (Qt's own
// names the strip by its current tab and marks that tab focused.)
#pragma once

namespace zelvora {

// Makes the tab strips (TabSet1) of the windows created from now on present themselves so.
void PresentTabStripsAsPageTabLists();

}  // namespace zelvora
