package org.json;

/** Thrown for malformed JSON text, a missing key or a value of another type. */
public class JSONException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public JSONException(String message) {
        super(message);
    }
}
