// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Lumedra developers
#include "files/system_reason.h"

#include <cerrno>
#include <cstring>

#include <locale.h>

namespace lumedra::files {

namespace {

// One row of the lookup table: an errno value and the program's own wording for it, matched
// exactly.
struct Reason {
    int error;
    const char* text; // UTF-8
};

// The errors that reading, writing and replacing a file meet.
constexpr Reason kReasons[] = {
    {EACCES, "permissão negada"},
    {EPERM, "operação não permitida"},
    {ENOENT, "o ficheiro ou a pasta não existe"},
    {ENOTDIR, "uma parte do caminho não é uma pasta"},
    {EISDIR, "é uma pasta, não um ficheiro"},
    {ELOOP, "o caminho tem ligações simbólicas em ciclo"},
    {ENAMETOOLONG, "o nome é comprido demais"},
    {ENOSPC, "não há espaço livre no disco"},
    {EDQUOT, "a quota de disco foi excedida"},
    {EFBIG, "o ficheiro é grande demais"},
    {EROFS, "o disco só permite leitura"},
    {EIO, "erro de leitura ou escrita no dispositivo"},
    {EPIPE, "quem lia os dados fechou o canal"},
    {ENXIO, "o dispositivo não existe ou não responde"},
    {ENODEV, "o dispositivo não existe"},
    {EAGAIN, "o recurso está ocupado de momento"},
    {EBUSY, "o ficheiro ou o dispositivo está ocupado"},
    {ETXTBSY, "o ficheiro está a ser usado por um programa"},
    {EMFILE, "há ficheiros abertos demais"},
    {ENFILE, "há ficheiros abertos demais no sistema"},
    {ENOMEM, "não há memória suficiente"},
    {EEXIST, "o ficheiro já existe"},
    {EXDEV, "o ficheiro está noutro disco"},
    {EINVAL, "operação inválida para este ficheiro"},
    {ENOTSUP, "operação não suportada"},
    {EINTR, "a operação foi interrompida"},
    {EBADF, "o ficheiro não está aberto para esta operação"},
    {ESTALE, "o ficheiro deixou de existir no servidor"},
    {ETIMEDOUT, "o tempo de espera esgotou-se"},
};

// The C library's own text, when it has one in the reader's language: it differs from the
// plain C locale's.
QString systemsOwnText(int error)
{
    // A C locale is built for this call alone, so the comparison text does not depend on the
    // process's locale; if it cannot be built, the system's text is not offered at all.
    const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (plain == locale_t(nullptr))
        return {};
    // The C locale's wording is copied into a QString before the locale is freed.
    const QString english = QString::fromLocal8Bit(strerror_l(error, plain));
    freelocale(plain);
    // std::strerror speaks the current locale; when its words equal the C locale's, there is no
    // translation worth showing and the caller falls back to the number.
    const QString own = QString::fromLocal8Bit(std::strerror(error));
    if (own == english)
        return {};
    // The first letter is lowered to match the table's texts, which follow a colon.
    return own.left(1).toLower() + own.mid(1);
}

} // namespace

QString systemReason(int error)
{
    // The table is searched first, so its wording wins over the C library's for every error it
    // lists.
    for (const Reason& reason : kReasons) {
        if (reason.error == error)
            return QString::fromUtf8(reason.text);
    }
    // An error outside the table falls back to the system's translated text, then to the number
    // alone: 4242 with no translation gives "erro do sistema n.º 4242".
    if (const QString own = systemsOwnText(error); !own.isEmpty())
        return own;
    return QStringLiteral("erro do sistema n.º %1").arg(error);
}

} // namespace lumedra::files
