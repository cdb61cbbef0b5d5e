package com.tesselwerk.api;

public class Sys {
    public static String SysSprintf(String format, int first, int second, int third) {
        return "java: " + String.format(format, first, second, third);
    }
}
