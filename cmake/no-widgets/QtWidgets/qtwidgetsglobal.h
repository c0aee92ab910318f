// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
//
// First on the include path of the libraries that must not see a widget (lumedra_sees_no_widgets
// in cmake/SeesNoWidgets.cmake). Every header of Qt Widgets includes this one, so a source of
// those libraries that includes a widget header by its full name (<QtWidgets/QPushButton>)
// stops here; by its short name (<QPushButton>) it is not found at all.
#error "this library sees no widget: a construction or figure reaches its page through its host"
