// Every virtual key but the digits and letters, a row each in rising order of
// code: VIRTUAL_KEY(constant, code, name, count, source). `name` is the key's
// in a key script; a row of `count` keys gives the keys after it the next
// codes, named on in the last character (Num0..Num9 at VK_NUMPAD0 + 0..9);
// `source` is a KeySource, what gives the key. messages.h makes the constants
// of the rows and virtual_keys.h the named table, each defining VIRTUAL_KEY
// first: so no include guard.
VIRTUAL_KEY(VK_LBUTTON, 0x01, "LeftButton", 1, kMouse)
VIRTUAL_KEY(VK_RBUTTON, 0x02, "RightButton", 1, kMouse)
VIRTUAL_KEY(VK_BACK, 0x08, "Backspace", 1, kKeyboard)
VIRTUAL_KEY(VK_TAB, 0x09, "Tab", 1, kKeyboard)
VIRTUAL_KEY(VK_RETURN, 0x0D, "Enter", 1, kKeyboard)
VIRTUAL_KEY(VK_SHIFT, 0x10, "Shift", 1, kKeyboard)
VIRTUAL_KEY(VK_CONTROL, 0x11, "Ctrl", 1, kKeyboard)
VIRTUAL_KEY(VK_MENU, 0x12, "Alt", 1, kKeyboard)
VIRTUAL_KEY(VK_PAUSE, 0x13, "Pause", 1, kKeyboard)
VIRTUAL_KEY(VK_ESCAPE, 0x1B, "Esc", 1, kKeyboard)
VIRTUAL_KEY(VK_SPACE, 0x20, "Space", 1, kKeyboard)
VIRTUAL_KEY(VK_PRIOR, 0x21, "PageUp", 1, kKeyboard)
VIRTUAL_KEY(VK_NEXT, 0x22, "PageDown", 1, kKeyboard)
VIRTUAL_KEY(VK_END, 0x23, "End", 1, kKeyboard)
VIRTUAL_KEY(VK_HOME, 0x24, "Home", 1, kKeyboard)
VIRTUAL_KEY(VK_LEFT, 0x25, "Left", 1, kKeyboard)
VIRTUAL_KEY(VK_UP, 0x26, "Up", 1, kKeyboard)
VIRTUAL_KEY(VK_RIGHT, 0x27, "Right", 1, kKeyboard)
VIRTUAL_KEY(VK_DOWN, 0x28, "Down", 1, kKeyboard)
VIRTUAL_KEY(VK_INSERT, 0x2D, "Insert", 1, kKeyboard)
VIRTUAL_KEY(VK_DELETE, 0x2E, "Delete", 1, kKeyboard)
// The keypad's digits.
VIRTUAL_KEY(VK_NUMPAD0, 0x60, "Num0", 10, kKeyboard)
VIRTUAL_KEY(VK_F1, 0x70, "F1", 1, kKeyboard)
VIRTUAL_KEY(VK_F2, 0x71, "F2", 1, kKeyboard)
VIRTUAL_KEY(VK_F3, 0x72, "F3", 1, kKeyboard)
VIRTUAL_KEY(VK_F4, 0x73, "F4", 1, kKeyboard)
VIRTUAL_KEY(VK_F5, 0x74, "F5", 1, kKeyboard)
VIRTUAL_KEY(VK_F6, 0x75, "F6", 1, kKeyboard)
VIRTUAL_KEY(VK_F7, 0x76, "F7", 1, kKeyboard)
VIRTUAL_KEY(VK_F8, 0x77, "F8", 1, kKeyboard)
VIRTUAL_KEY(VK_F9, 0x78, "F9", 1, kKeyboard)
VIRTUAL_KEY(VK_F10, 0x79, "F10", 1, kKeyboard)
VIRTUAL_KEY(VK_F11, 0x7A, "F11", 1, kKeyboard)
VIRTUAL_KEY(VK_F12, 0x7B, "F12", 1, kKeyboard)
