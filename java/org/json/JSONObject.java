package org.json;

import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * An unordered JSON object in the shape of org.json's: made empty or from JSON text, read and written by
 * key, and written back as compact JSON text by toString(). Keys keep their insertion order here.
 */
public class JSONObject {
    /** The JSON null value (a Java null is never stored). */
    public static final Object NULL = new Object() {
        @Override
        public String toString() {
            return "null";
        }
    };

    private final Map<String, Object> map = new LinkedHashMap<>();

    public JSONObject() {}

    public JSONObject(String source) {
        JSONTokener tokener = new JSONTokener(source);
        Object value = tokener.nextValue();
        if (!(value instanceof JSONObject)) throw new JSONException("JSON text is not an object");
        tokener.end();
        map.putAll(((JSONObject) value).map);
    }

    public JSONObject put(String key, Object value) {
        if (key == null) throw new JSONException("null key");
        if (value == null) {
            map.remove(key);
        } else {
            if (value instanceof Double && (((Double) value).isNaN() || ((Double) value).isInfinite()))
                throw new JSONException("JSON has no non-finite numbers");
            map.put(key, value);
        }
        return this;
    }

    public JSONObject put(String key, int value) {
        return put(key, Integer.valueOf(value));
    }

    public JSONObject put(String key, boolean value) {
        return put(key, Boolean.valueOf(value));
    }

    public Object opt(String key) {
        return key == null ? null : map.get(key);
    }

    public Object get(String key) {
        Object value = opt(key);
        if (value == null) throw new JSONException("JSONObject[\"" + key + "\"] not found");
        return value;
    }

    public boolean has(String key) {
        return map.containsKey(key);
    }

    public boolean isNull(String key) {
        Object value = opt(key);
        return value == null || value == NULL;
    }

    public String getString(String key) {
        Object value = get(key);
        if (!(value instanceof String)) throw new JSONException("JSONObject[\"" + key + "\"] is not a string");
        return (String) value;
    }

    public String optString(String key, String fallback) {
        Object value = opt(key);
        return value instanceof String ? (String) value : fallback;
    }

    public int getInt(String key) {
        Object value = get(key);
        if (!(value instanceof Number)) throw new JSONException("JSONObject[\"" + key + "\"] is not a number");
        return ((Number) value).intValue();
    }

    public JSONObject getJSONObject(String key) {
        Object value = get(key);
        if (!(value instanceof JSONObject)) throw new JSONException("JSONObject[\"" + key + "\"] is not an object");
        return (JSONObject) value;
    }

    public JSONArray getJSONArray(String key) {
        Object value = get(key);
        if (!(value instanceof JSONArray)) throw new JSONException("JSONObject[\"" + key + "\"] is not an array");
        return (JSONArray) value;
    }

    public Object remove(String key) {
        return map.remove(key);
    }

    public int length() {
        return map.size();
    }

    public Iterator<String> keys() {
        return map.keySet().iterator();
    }

    @Override
    public String toString() {
        StringBuilder out = new StringBuilder("{");
        boolean first = true;
        for (Map.Entry<String, Object> entry : map.entrySet()) {
            if (!first) out.append(',');
            first = false;
            quote(entry.getKey(), out);
            out.append(':');
            writeValue(entry.getValue(), out);
        }
        return out.append('}').toString();
    }

    static void writeValue(Object value, StringBuilder out) {
        if (value == null || value == NULL) {
            out.append("null");
        } else if (value instanceof String) {
            quote((String) value, out);
        } else if (value instanceof Number || value instanceof Boolean || value instanceof JSONObject
                || value instanceof JSONArray) {
            out.append(value.toString());
        } else {
            quote(value.toString(), out);
        }
    }

    /** Writes `text` as a JSON string. */
    public static String quote(String text) {
        StringBuilder out = new StringBuilder();
        quote(text, out);
        return out.toString();
    }

    static void quote(String text, StringBuilder out) {
        out.append('"');
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                case '\b': out.append("\\b"); break;
                case '\f': out.append("\\f"); break;
                default:
                    if (c < 0x20) {
                        out.append(String.format("\\u%04x", (int) c));
                    } else {
                        out.append(c);
                    }
            }
        }
        out.append('"');
    }
}
