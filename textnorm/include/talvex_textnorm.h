/* talvex_textnorm: rewrites written text as the words a reader would speak.
 *
 * Texts are UTF-8 bytes with a byte count; a null pointer or a count of 0 is the
 * empty text, and ill-formed bytes read as U+FFFD. Languages are two-letter codes
 * ("en", "de", ...). Every returned string is NUL-terminated UTF-8 owned by the
 * caller, to be released with talvex_textnorm_free and nothing else. No function
 * reports an error. One handle may be used from several threads at once.
 *
 * A C program links the static library and the C++ runtime it needs:
 *     cc prog.c -Itextnorm/include -Lbuild/textnorm -ltalvex_textnorm -lstdc++ -lm
 * A library built with sanitizers is linked through the C++ driver (c++ instead of cc), which
 * brings the sanitizers' C++ runtime. */
#ifndef TALVEX_TEXTNORM_H
#define TALVEX_TEXTNORM_H

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

struct talvex_textnorm_handle;
/* The library's own units use a C++ namespace of this name and go without the typedef. */
#ifndef TALVEX_TEXTNORM_NO_TYPEDEF
typedef struct talvex_textnorm_handle talvex_textnorm;
#endif

/* A new handle. `tags` lists markup tag names separated by '\n' (may be null). */
struct talvex_textnorm_handle * talvex_textnorm_new(const char * tags, size_t tags_len);

/* The normalized text; for a code without a grammar, the text with its line breaks collapsed.
 * `handle` must be live (made by talvex_textnorm_new and not yet deleted); a null handle gives
 * back a copy of the text. */
char * talvex_textnorm_normalize(struct talvex_textnorm_handle * handle, const char * text, size_t text_len,
                                 const char * lang, size_t lang_len);

/* Whether the code has a grammar (builds it on first use). */
bool talvex_textnorm_supported(const char * lang, size_t lang_len);

/* The text with every white-space run that holds a line break or another space collapsed to one space. */
char * talvex_textnorm_collapse_line_breaks(const char * text, size_t text_len);

/* Releases a returned string; null is ignored. */
void talvex_textnorm_free(char * s);

/* Destroys a handle; null is ignored. No other call on the handle may be running or follow. */
void talvex_textnorm_delete(struct talvex_textnorm_handle * handle);

#ifdef __cplusplus
}
#endif

#endif /* TALVEX_TEXTNORM_H */
