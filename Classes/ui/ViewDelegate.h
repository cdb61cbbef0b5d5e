#pragma once

#include <string>

/// A parent that hears the name of every button tapped in its views before the view does.
class ViewDelegate {
public:
    virtual ~ViewDelegate() = default;

    /// True lets the view go on with its own handling; false stops the tap here.
    virtual bool viewMenuByName(std::string name) = 0;
};
