package org.json;

import java.util.ArrayList;
import java.util.List;

/** An ordered JSON array in the shape of org.json's: made empty or from JSON text, indexed, appended to. */
public class JSONArray {
    private final List<Object> list = new ArrayList<>();

    public JSONArray() {}

    public JSONArray(String source) {
        JSONTokener tokener = new JSONTokener(source);
        Object value = tokener.nextValue();
        if (!(value instanceof JSONArray)) throw new JSONException("JSON text is not an array");
        tokener.end();
        list.addAll(((JSONArray) value).list);
    }

    public JSONArray put(Object value) {
        list.add(value == null ? JSONObject.NULL : value);
        return this;
    }

    public Object get(int index) {
        if (index < 0 || index >= list.size()) throw new JSONException("JSONArray[" + index + "] not found");
        return list.get(index);
    }

    public int length() {
        return list.size();
    }

    @Override
    public String toString() {
        StringBuilder out = new StringBuilder("[");
        for (int i = 0; i < list.size(); i++) {
            if (i > 0) out.append(',');
            JSONObject.writeValue(list.get(i), out);
        }
        return out.append(']').toString();
    }
}
