#pragma once

namespace Zantro {

// The link keys of the whole system. The application core defines the enumerators and their
// names; the links manager only needs the numbers, so here the type is declared and no more.
enum URLKeys : int;

} // namespace Zantro
