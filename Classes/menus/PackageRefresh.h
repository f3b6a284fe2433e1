#pragma once
// What a main screen offers to the overlays that cover it: redraw the gold and stone
// counters (and whatever else the screen shows of the balances) when the overlay closes.
// The refresh finds the screen's layer by its SceneId tag and calls it through this
// interface, so no overlay needs the screen's own header.

class PackageRefresh {
public:
    virtual void updatePackage() = 0;

protected:
    ~PackageRefresh() = default;
};
