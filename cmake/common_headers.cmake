# The standard headers nearly every source of the game includes: precompiled
# once per target by the desktop and the browser builds.
set(FLIPWORD_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map>
    <memory> <optional> <sstream> <string> <string_view> <unordered_map> <utility> <vector>)
