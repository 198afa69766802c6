package org.json;

/** Reads JSON values from text: objects, arrays, strings, numbers, true, false and null. */
public class JSONTokener {
    private final String text;
    private int pos;

    public JSONTokener(String text) {
        if (text == null) throw new JSONException("no JSON text");
        this.text = text;
    }

    /** The next value; a JSONObject, JSONArray, String, Integer, Long, Double, Boolean or JSONObject.NULL. */
    public Object nextValue() {
        char c = nextClean();
        switch (c) {
            case '{': return readObject();
            case '[': return readArray();
            case '"': return readString();
            default:
                pos--;
                return readLiteral();
        }
    }

    /** Fails unless only white space is left. */
    void end() {
        if (nextClean() != 0) throw error("text after the value");
    }

    private JSONObject readObject() {
        JSONObject object = new JSONObject();
        if (nextClean() == '}') return object;
        pos--;
        while (true) {
            if (nextClean() != '"') throw error("a key must be a string");
            String key = readString();
            if (nextClean() != ':') throw error("expected ':' after a key");
            object.put(key, nextValue());
            char c = nextClean();
            if (c == '}') return object;
            if (c != ',') throw error("expected ',' or '}'");
        }
    }

    private JSONArray readArray() {
        JSONArray array = new JSONArray();
        if (nextClean() == ']') return array;
        pos--;
        while (true) {
            array.put(nextValue());
            char c = nextClean();
            if (c == ']') return array;
            if (c != ',') throw error("expected ',' or ']'");
        }
    }

    private String readString() {
        StringBuilder out = new StringBuilder();
        while (true) {
            if (pos >= text.length()) throw error("unterminated string");
            char c = text.charAt(pos++);
            if (c == '"') return out.toString();
            if (c < 0x20) throw error("control character in a string");
            if (c != '\\') {
                out.append(c);
                continue;
            }
            if (pos >= text.length()) throw error("unterminated escape");
            char e = text.charAt(pos++);
            switch (e) {
                case '"': case '\\': case '/': out.append(e); break;
                case 'b': out.append('\b'); break;
                case 'f': out.append('\f'); break;
                case 'n': out.append('\n'); break;
                case 'r': out.append('\r'); break;
                case 't': out.append('\t'); break;
                case 'u':
                    if (pos + 4 > text.length()) throw error("short \\u escape");
                    try {
                        out.append((char) Integer.parseInt(text.substring(pos, pos + 4), 16));
                    } catch (NumberFormatException ex) {
                        throw error("bad \\u escape");
                    }
                    pos += 4;
                    break;
                default: throw error("bad escape \\" + e);
            }
        }
    }

    private Object readLiteral() {
        int start = pos;
        while (pos < text.length() && "{}[],:\" \t\r\n".indexOf(text.charAt(pos)) < 0) pos++;
        String word = text.substring(start, pos);
        if (word.isEmpty()) throw error("expected a value");
        if (word.equals("true")) return Boolean.TRUE;
        if (word.equals("false")) return Boolean.FALSE;
        if (word.equals("null")) return JSONObject.NULL;
        if (!word.matches("-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?")) throw error("not a value: " + word);
        if (word.indexOf('.') < 0 && word.indexOf('e') < 0 && word.indexOf('E') < 0) {
            try {
                long value = Long.parseLong(word);
                if (value >= Integer.MIN_VALUE && value <= Integer.MAX_VALUE) return (int) value;
                return value;
            } catch (NumberFormatException ex) {
                // too large for a long: read as a double below
            }
        }
        return Double.parseDouble(word);
    }

    private char nextClean() {
        while (pos < text.length()) {
            char c = text.charAt(pos++);
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c;
        }
        pos++;
        return 0;
    }

    private JSONException error(String what) {
        return new JSONException(what + " at character " + Math.min(pos, text.length()));
    }
}
