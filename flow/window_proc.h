// The main window's procedure and the command keys (Esc, S, T).
#pragma once
#include "platform/messages.h"

plat::LResult MainWindowProc(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam);
void HandleCommandKey(int virtualKey);
