/*
 * Turns an errno value into an Italian phrase by a switch, joining codes that read alike to the
 * user; the rest keep their number and the system's text.
 */
#include "reason.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string reason(int err) {
  switch (err) {
    case ENOSPC: return "spazio esaurito sul disco";
    case EDQUOT: return "quota del disco superata";
    case EACCES: case EPERM: return "permesso negato";
    case EROFS: return "file system in sola lettura";
    case EEXIST: return "il file esiste già";
    case ELOOP: return "il nome è un collegamento simbolico";
    // Opening with O_CREAT makes a missing file, so there this error usually means a missing
    // directory in the path.
    case ENOENT: return "cartella inesistente";
    case ENOTDIR: return "il percorso non è una cartella";
    case EISDIR: return "è una cartella";
    case ENAMETOOLONG: return "nome troppo lungo";
    case EFBIG: return "file troppo grande (limite di dimensione)";
    case EIO: return "errore di lettura o scrittura del dispositivo";
    case EMFILE: case ENFILE: return "troppi file aperti";
    case ENOMEM: return "memoria esaurita";
    case EBADF: return "descrittore non aperto";
    case EPIPE: return "il lettore ha chiuso il canale";
    case 0: return "errore sconosciuto";
    // strerror may reuse its buffer, so its text is copied into the result at once.
    default: return std::string("errore ") + std::to_string(err) + " (" + std::strerror(err) + ")";
  }
}

}  // namespace platform
