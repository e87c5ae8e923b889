#!/usr/bin/env python3
"""Fails when a QML or JavaScript file makes a binding depend on a value by reading it for nothing.

A bare read as a statement (`{ revision; return f() }`) or as the left side of a comma
(`(revision, f())`) is an expression without effect: the QML compiler (qmlcachegen) drops it, so
the compiled binding never hears of the value and never runs again, while the same file loaded
uncompiled does. Make the dependency real instead: pass the value into the call (`f(row,
revision)`), or give the model a notifying property or role.

    tools/check-qml-dependencies.py [--list] [PATH ...]

PATH is a file or a folder searched for *.qml and *.js (default: src/). Every finding is printed
as "file:line: text". The exit status is 1 when there is one, unless --list is given.
"""

import argparse
import os
import sys

# The shared scanner beside this file, wherever the check is run from (the Makefile, or a test
# that loads this file by its path).
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qmlsource  # noqa: E402

KEYWORDS = {
    "break", "case", "catch", "class", "const", "continue", "debugger", "default", "delete", "do",
    "else", "export", "extends", "finally", "for", "function", "if", "import", "in", "instanceof",
    "let", "new", "return", "super", "switch", "throw", "try", "typeof", "var", "void", "while",
    "with", "yield", "await", "of", "async",
}
# Values, not names: a statement of one of these alone is no read of a property.
LITERAL_WORDS = {"true", "false", "null", "undefined", "this", "NaN", "Infinity"}
# Words that begin a statement rather than an expression.
STATEMENT_WORDS = {"if", "for", "while", "do", "switch", "try", "with", "return", "throw", "var", "let",
                   "const"}
# After one of these a "/" starts a regular expression, not a division.
REGEX_AFTER_WORDS = {"return", "typeof", "instanceof", "in", "of", "new", "delete", "void", "throw",
                     "case", "do", "else", "yield", "await"}
PUNCTUATORS = sorted([
    ">>>=", "...", "===", "!==", "**=", "<<=", ">>=", ">>>", "&&=", "||=", "??=",
    "=>", "==", "!=", "<=", ">=", "&&", "||", "??", "?.", "++", "--", "+=", "-=", "*=", "/=",
    "%=", "&=", "|=", "^=", "<<", ">>", "**",
    "{", "}", "(", ")", "[", "]", ";", ",", "<", ">", "+", "-", "*", "/", "%", "&", "|", "^",
    "!", "~", "?", ":", "=", ".", "@", "#",
], key=len, reverse=True)
# A token that can end an expression, and one that can only go on with the expression before it:
# between the two a line break ends the statement (automatic semicolon insertion).
ENDS_EXPRESSION = {")", "]", "}", "++", "--"}
CONTINUES_EXPRESSION = {
    ".", "?.", "(", "[", ",", "?", ":", "=", "==", "===", "!=", "!==", "<", ">", "<=", ">=", "+",
    "-", "*", "/", "%", "**", "&", "|", "^", "&&", "||", "??", "=>", "+=", "-=", "*=", "/=", "%=",
    "&=", "|=", "^=", "<<", ">>", ">>>", "<<=", ">>=", ">>>=", "**=", "&&=", "||=", "??=",
}


class Token:
    __slots__ = ("kind", "text", "line", "newline_before")

    def __init__(self, kind, text, line, newline_before):
        self.kind = kind  # "name", "number", "string", "template", "regex", "punct", "end"
        self.text = text
        self.line = line
        self.newline_before = newline_before

    def is_(self, *texts):
        return self.kind in ("punct", "name") and self.text in texts

    def __repr__(self):
        return f"{self.kind}:{self.text}@{self.line}"


def regex_allowed(previous):
    if previous is None:
        return True
    if previous.kind == "punct":
        return previous.text not in (")", "]", "}", "++", "--")
    if previous.kind == "name":
        return previous.text in REGEX_AFTER_WORDS
    return False


def tokenize(text):
    tokens = []
    i = 0
    line = 1
    newline = True
    n = len(text)
    previous = None

    def add(kind, value, at_line):
        nonlocal newline, previous
        token = Token(kind, value, at_line, newline)
        tokens.append(token)
        previous = token
        newline = False

    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            newline = True
            i += 1
        elif c in " \t\r\f\v\ufeff":
            i += 1
        elif (end := qmlsource.comment_end(text, i)) is not None:
            lines = text.count("\n", i, end)
            line += lines
            if lines:
                newline = True
            i = end
        elif c in "\"'`":
            j = qmlsource.quote_close(text, i)
            add("template" if c == "`" else "string", text[i:j + 1], line)
            line += text.count("\n", i, j)
            i = j + 1
        elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "._"):
                j += 1
            add("number", text[i:j], line)
            i = j
        elif c.isalpha() or c in "_$" or ord(c) > 127:
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "_$" or ord(text[j]) > 127):
                j += 1
            add("name", text[i:j], line)
            i = j
        elif c == "/" and regex_allowed(previous):
            j = qmlsource.regex_close(text, i) + 1
            while j < n and text[j].isalpha():
                j += 1
            add("regex", text[i:j], line)
            i = j
        else:
            for p in PUNCTUATORS:
                if text.startswith(p, i):
                    add("punct", p, line)
                    i += len(p)
                    break
            else:
                add("punct", c, line)
                i += 1
    tokens.append(Token("end", "", line, True))
    return tokens


def can_end_expression(token):
    if token.kind in ("number", "string", "template", "regex"):
        return True
    if token.kind == "name":
        return token.text not in KEYWORDS or token.text in ("this",)
    return token.kind == "punct" and token.text in ENDS_EXPRESSION


def continues_expression(token):
    if token.kind == "punct":
        return token.text in CONTINUES_EXPRESSION
    return token.kind == "name" and token.text in ("in", "instanceof", "of")


class Checker:
    """Walks one file: QML objects, their bindings and every piece of JavaScript in them."""

    def __init__(self, path, tokens):
        self.path = path
        self.t = tokens
        self.findings = []

    # ---- helpers ----

    def at(self, i):
        return self.t[min(i, len(self.t) - 1)]

    def report(self, token, text):
        self.findings.append((self.path, token.line, text))

    def skip_balanced(self, i):
        """From an opening bracket at i to just after its partner."""
        pairs = {"(": ")", "[": "]", "{": "}"}
        stack = []
        while self.at(i).kind != "end":
            tok = self.at(i)
            if tok.kind == "punct" and tok.text in pairs:
                stack.append(pairs[tok.text])
            elif tok.kind == "punct" and stack and tok.text == stack[-1]:
                stack.pop()
                if not stack:
                    return i + 1
            i += 1
        return i

    def chain_end(self, i):
        """The end of a plain read at i: a name, then `.name` or `?.name` any number of times; i when
        there is none."""
        tok = self.at(i)
        if tok.kind != "name" or (tok.text in KEYWORDS) or tok.text in LITERAL_WORDS - {"this"}:
            return i
        j = i + 1
        while self.at(j).is_(".", "?.") and self.at(j + 1).kind == "name":
            j += 2
        return j

    def chain_text(self, i, j):
        return "".join(tok.text for tok in self.t[i:j])

    # ---- QML ----

    def check_file(self):
        i = 0
        while self.at(i).kind != "end":
            tok = self.at(i)
            if tok.is_("import", "pragma"):
                i = self.skip_line(i)
            elif tok.kind == "name" and self.looks_like_object(i):
                i = self.object_definition(i)
            else:
                # A JavaScript file, or a stray top-level token.
                i = self.statement(i)
        return self.findings

    def skip_line(self, i):
        i += 1
        while self.at(i).kind != "end" and not self.at(i).newline_before:
            i += 1
        return i

    def qualified_name_end(self, i):
        j = i
        if self.at(j).kind != "name":
            return j
        j += 1
        while self.at(j).is_(".") and self.at(j + 1).kind == "name":
            j += 2
        return j

    def looks_like_object(self, i):
        j = self.qualified_name_end(i)
        if j == i:
            return False
        return self.at(j).is_("{") or (self.at(j).is_("on") and self.at(j + 1).kind == "name")

    def object_definition(self, i):
        j = self.qualified_name_end(i)
        if self.at(j).is_("on"):
            j = self.qualified_name_end(j + 1)
        if not self.at(j).is_("{"):
            return j
        return self.object_body(j + 1)

    def object_body(self, i):
        """Members up to the closing brace; returns the index after it."""
        while True:
            tok = self.at(i)
            if tok.kind == "end":
                return i
            if tok.is_("}"):
                return i + 1
            if tok.is_(";", ","):
                i += 1
                continue
            if tok.kind != "name":
                i += 1
                continue
            i = self.member(i)

    def member(self, i):
        tok = self.at(i)
        if tok.text in ("readonly", "required", "default", "final") or tok.text == "property":
            j = i
            while self.at(j).is_("readonly", "required", "default", "final"):
                j += 1
            if not self.at(j).is_("property"):
                # `required name`: makes an existing property required.
                return self.qualified_name_end(j)
            j += 1
            j = self.type_end(j)
            if self.at(j).kind == "name":
                j += 1
            if self.at(j).is_(":"):
                return self.binding_value(j + 1)
            return j
        if tok.is_("signal"):
            j = i + 2
            if self.at(j).is_("("):
                j = self.skip_balanced(j)
            return j
        if tok.is_("function"):
            return self.function_rest(i + 1)
        if tok.is_("enum"):
            j = i + 2
            return self.skip_balanced(j) if self.at(j).is_("{") else j
        if tok.is_("component") and self.at(i + 2).is_(":"):
            return self.object_definition(i + 3)
        j = self.qualified_name_end(i)
        nxt = self.at(j)
        if nxt.is_(":"):
            return self.binding_value(j + 1)
        if nxt.is_("{") or nxt.is_("on"):
            return self.object_definition(i)
        return max(j, i + 1)

    def type_end(self, i):
        j = self.qualified_name_end(i)
        if self.at(j).is_("<"):
            depth = 0
            while self.at(j).kind != "end":
                if self.at(j).is_("<"):
                    depth += 1
                elif self.at(j).is_(">"):
                    depth -= 1
                    if depth == 0:
                        return j + 1
                elif self.at(j).is_(">>"):
                    depth -= 2
                    if depth <= 0:
                        return j + 1
                j += 1
        return j

    def binding_value(self, i):
        tok = self.at(i)
        if tok.is_("{"):
            return self.block(i)
        if tok.is_("[") and self.looks_like_object(i + 1) and self.is_type_name(i + 1):
            j = i + 1
            while self.at(j).kind != "end" and not self.at(j).is_("]"):
                if self.at(j).is_(","):
                    j += 1
                elif self.looks_like_object(j):
                    j = self.object_definition(j)
                else:
                    j += 1
            return j + 1
        if tok.kind == "name" and self.looks_like_object(i) and self.is_type_name(i):
            return self.object_definition(i)
        if tok.kind == "name" and tok.text in STATEMENT_WORDS:
            return self.statement(i)
        return self.expression_statement(i, binding=True)

    def is_type_name(self, i):
        j = self.qualified_name_end(i)
        last = self.at(j - 1)
        return last.kind == "name" and last.text[:1].isupper()

    # ---- JavaScript ----

    def function_rest(self, i):
        """After `function`: an optional name, the parameters, an optional return type, the body."""
        if self.at(i).kind == "name":
            i += 1
        if self.at(i).is_("("):
            i = self.parameters(i)
        if self.at(i).is_(":"):
            i = self.type_end(i + 1)
        if self.at(i).is_("{"):
            return self.block(i)
        return i

    def parameters(self, i):
        # Default values are expressions; anything else in a parameter list is a name.
        end = self.skip_balanced(i)
        j = i + 1
        while j < end - 1:
            if self.at(j).is_("="):
                j = self.expression(j + 1, stops={",", ")"}, asi=False)
            else:
                j += 1
        return end

    def block(self, i):
        """A statement block from its opening brace; returns the index after the closing one."""
        i += 1
        while True:
            tok = self.at(i)
            if tok.kind == "end":
                return i
            if tok.is_("}"):
                return i + 1
            i = self.statement(i)

    def statement(self, i):
        tok = self.at(i)
        if tok.is_(";"):
            return i + 1
        if tok.is_("{"):
            return self.block(i)
        if tok.kind == "name":
            word = tok.text
            if word in ("if", "while", "with", "switch") and self.at(i + 1).is_("("):
                j = self.paren(i + 1)
                if word == "switch":
                    return self.block(j) if self.at(j).is_("{") else j
                return self.statement(j)
            if word == "for" and self.at(i + 1).is_("("):
                j = i + 1
                end = self.skip_balanced(j)
                j += 1
                while j < end - 1:
                    if self.at(j).is_(";", ","):
                        j += 1
                    elif self.at(j).is_("let", "const", "var"):
                        j += 1
                    else:
                        j = max(self.expression(j, stops={";", ")", ","}, asi=False), j + 1)
                return self.statement(end)
            if word in ("else", "do", "try", "finally"):
                return self.statement(i + 1)
            if word == "catch":
                j = i + 1
                if self.at(j).is_("("):
                    j = self.skip_balanced(j)
                return self.statement(j)
            if word == "function":
                return self.function_rest(i + 1)
            if word in ("return", "throw"):
                nxt = self.at(i + 1)
                if nxt.newline_before or nxt.is_(";", "}") or nxt.kind == "end":
                    return i + 1
                return self.expression_statement(i + 1, binding=True)
            if word in ("var", "let", "const"):
                return self.expression(i + 1, stops={";"}, asi=True, declaration=True)
            if word in ("break", "continue", "debugger"):
                j = i + 1
                if self.at(j).kind == "name" and not self.at(j).newline_before:
                    j += 1
                return j
            if word in ("case", "default"):
                return self.expression(i + 1, stops={":"}, asi=False) + 1
            if self.at(i + 1).is_(":") and word not in KEYWORDS:
                return i + 2  # a label
        return self.expression_statement(i)

    def expression_statement(self, i, binding=False):
        """One expression used as a statement (or as a binding's value). A plain read alone is a
        statement without effect unless it is the binding's value; a plain read left of a comma is
        one either way."""
        end = self.expression(i, stops={";"}, asi=True, top_commas=True)
        chain = self.chain_end(i)
        if not binding and chain > i and chain == end:
            self.report(self.at(i), f"'{self.chain_text(i, chain)}' is read as a statement of its own; "
                                    "the compiled binding drops it and never depends on it")
        if self.at(end).is_(";"):
            end += 1
        return end

    def comma_form(self, start, chain, what):
        self.report(self.at(start), f"'{self.chain_text(start, chain)}' is read only to be thrown "
                                    f"away by a comma {what}; the compiled binding drops it and "
                                    "never depends on it")

    def paren(self, i):
        """A parenthesised expression from its opening parenthesis; reports `(x, f())`."""
        start = i + 1
        j = self.expression(start, stops={")"}, asi=False, top_commas=True, paren_start=start)
        end = j + 1 if self.at(j).is_(")") else j
        return end

    def expression(self, i, stops, asi, top_commas=False, declaration=False, paren_start=None):
        """Skips one expression (with everything nested in it) up to a token of `stops` at its own
        level, a closing bracket, or, with `asi`, a line break that ends it. Returns where it stopped."""
        start = i
        first = True
        comma_seen = False
        while True:
            tok = self.at(i)
            if tok.kind == "end":
                return i
            if tok.kind == "punct" and tok.text in stops:
                break
            if tok.is_(")", "]", "}"):
                break
            if asi and not first and tok.newline_before:
                previous = self.at(i - 1)
                if can_end_expression(previous) and not continues_expression(tok):
                    break
            first = False
            if tok.is_(","):
                if top_commas and not declaration and not comma_seen:
                    comma_seen = True
                    chain = self.chain_end(start)
                    if chain > start and chain == i and not self.arrow_after_paren(paren_start):
                        self.comma_form(start, chain, "expression")
                i += 1
                continue
            if tok.is_("("):
                previous = self.at(i - 1) if i > 0 else None
                if i > start and self.is_callee(previous):
                    i = self.delimited(i, ")")
                else:
                    i = self.paren(i)
                continue
            if tok.is_("["):
                i = self.delimited(i, "]")
                continue
            if tok.is_("{"):
                previous = self.at(i - 1)
                if previous.is_("=>"):
                    i = self.block(i)
                else:
                    i = self.object_literal(i)
                continue
            if tok.is_("function"):
                i = self.function_rest(i + 1)
                continue
            i += 1
        return i

    def is_callee(self, token):
        if token.kind == "name":
            return token.text not in KEYWORDS or token.text in ("super", "import")
        if token.kind in ("string", "template"):
            return token.kind == "template"
        return token.is_(")", "]", "?.")

    def arrow_after_paren(self, paren_start):
        if paren_start is None:
            return False
        close = self.skip_balanced(paren_start - 1)
        return self.at(close).is_("=>")

    def delimited(self, i, close):
        """Skips a comma-separated list opened at i up to its `close`, each item an expression."""
        end = i + 1
        while True:
            tok = self.at(end)
            if tok.kind == "end" or tok.is_(close):
                break
            if tok.is_(","):
                end += 1
                continue
            nxt = self.expression(end, stops={","}, asi=False)
            end = nxt if nxt > end else end + 1
        return end + 1 if self.at(end).is_(close) else end

    def object_literal(self, i):
        end = i + 1
        while True:
            tok = self.at(end)
            if tok.kind == "end" or tok.is_("}"):
                break
            if tok.is_(",", ":"):
                end += 1
                continue
            # A method `name(...) { ... }` or `get name() { ... }`.
            if tok.kind == "name" and self.at(end + 1).is_("(") and self.at(self.skip_balanced(end + 1)).is_("{"):
                end = self.block(self.skip_balanced(end + 1))
                continue
            nxt = self.expression(end, stops={",", ":"}, asi=False)
            end = nxt if nxt > end else end + 1
        return end + 1 if self.at(end).is_("}") else end


def qml_files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".qml", ".js", ".mjs")):
                    yield os.path.join(folder, name)


def check(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return Checker(path, tokenize(text)).check_file()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true", help="print the findings, but succeed")
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args(argv)
    paths = args.paths
    if not paths:
        paths = [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")]
    findings = []
    for path in qml_files(paths):
        findings.extend(check(path))
    for path, line, text in findings:
        print(f"{os.path.relpath(path)}:{line}: {text}")
    if findings:
        print(f"{len(findings)} binding dependenc{'y' if len(findings) == 1 else 'ies'} the compiler "
              "drops: pass the value into the call, or read it from a notifying property or role",
              file=sys.stderr)
    return 0 if args.list or not findings else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
