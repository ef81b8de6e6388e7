#pragma once

// The platform's print dialog: the user confirms a print job and may change
// the printer's settings on the way.  Only the Qt layers that print call it.

#include "platform/services.h"

class QPrinter;

namespace zx::platform {

class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // True when the user confirms; printer then carries the chosen settings.
    virtual bool Execute(QPrinter& printer) = 0;
};

// With no service installed nobody confirms, so nothing is printed.
inline bool ExecutePrintDialog(QPrinter& printer)
{
    return services.printDialog ? services.printDialog->Execute(printer) : false;
}

} // namespace zx::platform
