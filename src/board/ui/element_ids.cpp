/*
 * Resolves ids by a linear search of the engine's elements, so callers need not keep pointers.
 */
#include "board/ui/element_ids.h"

eng::Element* element_by_id(const eng::Engine& e, long id) {
  if (id == 0) return nullptr;
  for (eng::Element* el : e.elements())
    if (el->id() == id && el->alive()) return el;
  return nullptr;
}

void destroy_by_id(eng::Engine& e, long id) {
  if (eng::Element* el = element_by_id(e, id)) el->destroy();
}
