#pragma once
// The insect the player takes into battle: a row of the insect table, kept in the settings
// under "InsectCurrentNum".

namespace ChosenInsect {

// The stored row when it is one of the table's (0 to 7). Any other stored value (a damaged or
// hand-edited settings file) gives the first owned insect's row, row 0 when none is owned; that
// row is stored in its place, with one warning line, so that every screen shows the same choice.
int row();

}  // namespace ChosenInsect
