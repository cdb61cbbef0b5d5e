package com.tesselwerk.api;

public class Share {
    public static void createpathmkdirs(String path) {
        new java.io.File(path, "from-java").mkdirs();
    }
}
