#pragma once

#include <functional>
#include <utility>

// Sets a switch that a production class offers its tests for one scope, and
// sets it back when the scope ends, also when a failed assertion leaves the
// test early:
//
//     const ScopedSwitch<bool> named(PageFile::SetUnnamedFilesAllowed, false, true);
template <typename Value> class ScopedSwitch
{
public:
    ScopedSwitch(std::function<void(Value)> set, Value during, Value after)
        : FSet(std::move(set)), FAfter(std::move(after))
    {
        FSet(std::move(during));
    }
    ~ScopedSwitch() { FSet(FAfter); }
    ScopedSwitch(const ScopedSwitch &) = delete;
    ScopedSwitch &operator=(const ScopedSwitch &) = delete;

private:
    std::function<void(Value)> FSet;
    Value FAfter;
};
