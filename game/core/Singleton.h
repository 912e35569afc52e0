#pragma once
// Holder of the one plain model object of a class; only the world uses it.
//
// Constructing a T does not install it: the start-up does, once it has the
// world it will play, and nothing clears it afterwards.

#include <memory>

namespace canopy {

template <class T>
class Singleton {
public:
    static const std::shared_ptr<T>& Instance() { return instance; }
    static void SetInstance(std::shared_ptr<T> value) { instance = std::move(value); }
    static bool Exists() { return instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::shared_ptr<T> instance;
};

}  // namespace canopy
