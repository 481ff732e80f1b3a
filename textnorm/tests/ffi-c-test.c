/* The C interface from a C program: every function, null and empty inputs, ill-formed
 * UTF-8, codes without a grammar and NUL bytes in results. */
#include "talvex_textnorm.h"

#include <stdio.h>
#include <string.h>

/* Failed checks add to this count and the program goes on, so one run reports them all. The exit
   status is derived from it at the end. */
static int failures = 0;

/* Takes ownership of `got` and frees it whether or not the check succeeds, so a call's result can
   be passed straight in and must not be used afterwards. A null result counts as a failure and is
   never given to strcmp. */
static void expect_str(const char * what, char * got, const char * want) {
    if (got == NULL || strcmp(got, want) != 0) {
        fprintf(stderr, "FAIL %s: got \"%s\", want \"%s\"\n", what, got ? got : "(null)", want);
        ++failures;
    }
    talvex_textnorm_free(got);
}

/* The length is stored separately because strlen would be wrong for some rows: inputs may contain
   NUL bytes, and one row passes a count of 0 with bytes present. */
struct bytes_case {
    const char * what;
    const char * in;
    size_t       len;
    const char * want;
};

/* The UTF-8 bytes of U+FFFD as a literal, so that it joins with neighbouring literals: FFFD "(" is
   one string. */
#define FFFD "\xEF\xBF\xBD"

/* The number of FFFD in a row is the point of it. F0 9F 98 is a valid beginning cut short and
   gives one, while 80 cannot follow E0, so E0 80 80 gives three. "\xE1\x80" and "A" are separate
   literals because A is a hex digit and would be read into the escape. */
static const struct bytes_case DECODING[] = {
    {"empty text", "", 0, ""},
    {"count 0 ignores the bytes", "abc", 0, ""},
    {"lead byte before an ASCII byte", "\xC3(", 2, FFFD "("},
    {"truncated four-byte sequence is one subpart", "\xF0\x9F\x98", 3, FFFD},
    {"E0 needs A0..BF next", "\xE0\x80\x80", 3, FFFD FFFD FFFD},
    {"surrogate code points", "\xED\xA0\x80", 3, FFFD FFFD FFFD},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4, FFFD FFFD FFFD FFFD},
    {"overlong two-byte form", "\xC0\xAF", 2, FFFD FFFD},
    {"three-byte prefix then ASCII", "\xE1\x80" "A", 3, FFFD "A"},
    {"stray continuation and F5", "\x80\xF5", 2, FFFD FFFD},
    {"well-formed text stays", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", 10, "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"},
    {"NUL bytes are dropped", "a\0b\0", 4, "ab"},
    {"line breaks collapse", "a\nb \r\n c", 9, "a b c"},
};

int main(void) {
    const size_t n_decoding = sizeof(DECODING) / sizeof(DECODING[0]);
    for (size_t i = 0; i < n_decoding; ++i) {
        expect_str(DECODING[i].what, talvex_textnorm_collapse_line_breaks(DECODING[i].in, DECODING[i].len),
                   DECODING[i].want);
    }
    /* A null pointer is read as empty text even though the count says 7. */
    expect_str("null text", talvex_textnorm_collapse_line_breaks(NULL, 7), "");

    talvex_textnorm * plain = talvex_textnorm_new(NULL, 0);
    talvex_textnorm * tagged = talvex_textnorm_new("p\nbreak\n", 8);
    /* The calls below need both handles, so this failure ends the program at once instead of being
       counted. */
    if (plain == NULL || tagged == NULL) {
        fprintf(stderr, "FAIL talvex_textnorm_new gave null\n");
        return 1;
    }
    /* Codes without a grammar: the text with its line breaks collapsed, markup untouched. */
    static const char * const UNSUPPORTED[] = {"xx", "EN", "", "e", "eng", "en\n"};
    /* An array, so that sizeof includes the embedded NUL and the "x" after it; strlen would stop
       before them. Subtracting 1 leaves out the terminator. */
    const char text[] = "one\ntwo  <p>\t<break/>\0x";
    for (size_t i = 0; i < sizeof(UNSUPPORTED) / sizeof(UNSUPPORTED[0]); ++i) {
        const char * code = UNSUPPORTED[i];
        if (talvex_textnorm_supported(code, strlen(code))) {
            fprintf(stderr, "FAIL \"%s\" is supported\n", code);
            ++failures;
        }
        expect_str(code, talvex_textnorm_normalize(plain, text, sizeof(text) - 1, code, strlen(code)),
                   "one two  <p> <break/>x");
        expect_str(code, talvex_textnorm_normalize(tagged, text, sizeof(text) - 1, code, strlen(code)),
                   "one two  <p> <break/>x");
    }
    expect_str("null language", talvex_textnorm_normalize(plain, "a\nb", 3, NULL, 0), "a b");
    expect_str("null text and language", talvex_textnorm_normalize(plain, NULL, 0, NULL, 0), "");
    /* Without a handle the line break stays, although ill-formed bytes are still replaced. */
    expect_str("null handle gives the text back", talvex_textnorm_normalize(NULL, "12\nab\xC3(", 7, "en", 2),
               "12\nab" FFFD "(");
    expect_str("ill-formed code", talvex_textnorm_normalize(plain, "a\xC3(", 3, "\xC3", 1), "a" FFFD "(");
    if (talvex_textnorm_supported(NULL, 0)) {
        fprintf(stderr, "FAIL the null code is supported\n");
        ++failures;
    }

    /* Both release functions have to accept null, as free does. */
    talvex_textnorm_free(NULL);
    talvex_textnorm_delete(NULL);
    talvex_textnorm_delete(plain);
    talvex_textnorm_delete(tagged);
    if (failures == 0) {
        printf("ffi-c-test: ok\n");
    }
    return failures == 0 ? 0 : 1;
}
