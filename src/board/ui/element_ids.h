#pragma once
// Elements are remembered by id (the undo records hold ids): finding and
// removing the live element behind an id.
#include "engine/engine.h"

// The live element with this id, or null (0 and ids of removed elements give null).
eng::Element* element_by_id(const eng::Engine& e, long id);
// Removes the element with this id if it is still live.
void destroy_by_id(eng::Engine& e, long id);
