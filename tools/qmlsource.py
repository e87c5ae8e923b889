"""Where the spans of QML and JavaScript source that hold no code end: comments, and string,
template and regular-expression literals.

The QML checks in this folder tokenize the source each in their own way, but a comment or a
literal must end at the same place for both, or one check would read code inside a string that
the other skips. Each function takes the text and the index where the span starts, and answers
an index into the same text; counting the lines the span covers is `text.count("\\n", start, end)`.
"""


def comment_end(text, i):
    """Where the comment starting at text[i] ends, or None when no comment starts there.

    A `//` comment ends before its line break (the break is left to the caller, which counts it),
    a `/*` comment just past its `*/`; one that never closes runs to the end of the text.
    """
    if text.startswith("//", i):
        end = text.find("\n", i)
        return len(text) if end < 0 else end
    if text.startswith("/*", i):
        end = text.find("*/", i + 2)
        return len(text) if end < 0 else end + 2
    return None


def quote_close(text, i):
    """The index of the quote that closes the string literal opened by the quote at text[i] (`"`,
    `'` or a backquote), or len(text) when it never closes.

    A backslash escapes the character after it (a quote, or the line break of a continued line).
    In a template literal a backquote inside a `${...}` substitution belongs to the substitution.
    """
    quote = text[i]
    n = len(text)
    j = i + 1
    depth = 0
    while j < n:
        c = text[j]
        if c == "\\":
            j += 2
            continue
        if depth == 0 and c == quote:
            return j
        if quote == "`":
            if text.startswith("${", j):
                depth += 1
                j += 2
                continue
            if depth > 0 and c == "}":
                depth -= 1
        j += 1
    return n


def regex_close(text, i):
    """The index of the `/` that closes the regular-expression literal opened by the `/` at
    text[i] (its flags follow it), or of the line break or the end of the text where an unclosed
    one stops. A `/` inside a character class (`[/]`) or escaped does not close it."""
    n = len(text)
    j = i + 1
    in_class = False
    while j < n and text[j] != "\n":
        c = text[j]
        if c == "\\":
            j += 2
            continue
        if c == "[":
            in_class = True
        elif c == "]":
            in_class = False
        elif c == "/" and not in_class:
            return j
        j += 1
    return min(j, n)
