#pragma once
// The draws that spread scenery animations apart. They come from their own
// stream so that adding a swaying bush never moves another feature's draws.

namespace engine {
class Random;
}

namespace canopy {

engine::Random& SceneryRandom();

}  // namespace canopy
