#pragma once

#include <string>

namespace zx {

// Address of the national cadastral viewer at an S-JTSK point (Y, X positive
// whole metres); the viewer takes the negated pair.
std::string CadastralViewerUrl(long long y, long long x);

// Opens that address in the default web browser; false when it could not be opened.
bool OpenCadastralViewer(long long y, long long x);

} // namespace zx
