{
  "name": "Record/Shaders/AlphaBlendYUV",
  "vertex": "#version 300 es\nlayout(location = 0) in vec3 a_Position;\nlayout(location = 2) in vec2 a_UV;\nuniform mat4 u_MVP;\nout vec2 v_UV;\nvoid main() {\n    v_UV = a_UV;\n    gl_Position = u_MVP * vec4(a_Position, 1.0);\n}\n",
  "fragment": "#version 300 es\nprecision mediump float;\nin vec2 v_UV;\nout vec4 o_Color;\nuniform sampler2D _MainTex;\nuniform sampler2D _YTex;\nuniform sampler2D _UTex;\nuniform sampler2D _VTex;\nvec3 Rgb(float y, float u, float v) {\n    u -= 0.5;\n    v -= 0.5;\n    return clamp(vec3(y + 1.402 * v, y - 0.344 * u - 0.714 * v, y + 1.772 * u), 0.0, 1.0);\n}\nvoid main() {\n    vec4 virtualContent = texture(_MainTex, v_UV);\n    vec3 background = Rgb(texture(_YTex, v_UV).r, texture(_UTex, v_UV).r, texture(_VTex, v_UV).r);\n    o_Color = vec4(mix(background, virtualContent.rgb, virtualContent.a), 1.0);\n}\n",
  "queue": 4000,
  "blend": "opaque",
  "zWrite": false,
  "zTest": 8,
  "cull": 0,
  "textures": [
    "_MainTex",
    "_YTex",
    "_UTex",
    "_VTex"
  ]
}
